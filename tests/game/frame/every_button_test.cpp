// A button a player can press never does nothing. On the main view of every room and on every
// panel, each object that the hit-test finds at its own screen point is pressed, in a game of its
// own, and the game is then held against the same game left alone for as many frames. A press
// that shows or hides nothing, changes no text, picture or animator parameter, no stored value,
// no shared flag, no scene or time scale and writes no log line did nothing a player could tell,
// and the test names it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../glavna_fixture.h"
#include "engine/core/animation_animator.h"
#include "engine/core/animation_controller.h"
#include "engine/core/audio_source.h"
#include "engine/core/camera.h"
#include "engine/core/collider.h"
#include "engine/core/engine.h"
#include "engine/core/render.h"
#include "engine/store/store.h"
#include "game/frame/hit_test.h"
#include "game/frame/sound_service.h"
#include "harness/test_game.h"

namespace {

// What a player could tell apart, by where it is.
using Snapshot = std::map<std::string, std::string>;

bool under(const engine::GameObject* o, const engine::GameObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

void walk(const engine::GameObject& o, const engine::GameObject* pressed, Snapshot& s) {
    const std::string p = o.path();
    s[p] = o.activeSelf() ? "on" : "off";
    if (auto* t = o.getComponent<engine::TextRenderer>()) s[p + " text"] = t->text;
    if (auto* r = o.getComponent<engine::SpriteRenderer>()) s[p + " sprite"] = r->sprite + r->material.mainTexture;
    // A button's own press animation answers every press; it is not what the press did.
    auto* a = o.getComponent<engine::Animator>();
    if (a && a->controller() && !under(&o, pressed) && !game::isButtonName(o.name()))
        for (const auto& par : a->controller()->parameters) {
            double v = 0;
            if (a->parameter(par.name, v)) s[p + " " + par.name] = std::to_string(v);
        }
    for (const auto& c : o.children()) walk(*c, pressed, s);
}

// Sounds and particles come and go within the frames watched: every one that played or flew
// is noted. The click every button makes (the sound list's first) is not what it did.
void watch(harness::TestGame& g, int frames, Snapshot& s) {
    engine::Engine& e = g.engine();
    const engine::AudioSource* click = nullptr;
    if (engine::GameObject* z = e.find("ZvuciSve"))
        if (auto* list = z->getComponent<game::ZvuciSve>(); list && !list->Zvuci.empty()) click = list->Zvuci[0];
    for (int i = 0; i < frames; ++i) {
        g.frames(1);
        for (engine::AudioSource* a : e.findComponents<engine::AudioSource>())
            if (a != click && a->isPlaying()) s["sound " + a->gameObject().path()] = "played";
        for (engine::ParticleSystem* p : e.findComponents<engine::ParticleSystem>())
            if (!p->particles().empty()) s["particles " + p->gameObject().path()] = "flew";
    }
}

Snapshot snapshot(harness::TestGame& g, const engine::GameObject* pressed) {
    Snapshot s;
    engine::Engine& e = g.engine();
    for (const auto& r : e.roots()) walk(*r, pressed, s);
    for (const std::string& k : g.store().keys())
        s["store " + k] = g.store().getString(k) + "|" + std::to_string(g.store().getInt(k)) + "|" +
            std::to_string(g.store().getFloat(k));
    for (const std::string& f : e.flags().names())
        if (auto v = e.flags().get(f))
            s["flag " + f] = std::visit(
                [](const auto& x) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::string>) return x;
                    else return std::to_string(x);
                },
                *v);
    s["scene"] = e.scene().name;
    s["time scale"] = std::to_string(e.time().timeScale);
    s["quit"] = e.quitRequested() ? "yes" : "no";
    const auto& lines = e.log().lines();
    for (std::size_t i = 0; i < lines.size(); ++i) s["log " + std::to_string(i)] = lines[i];
    return s;
}

struct Screen {
    const char* name;
    std::function<void(harness::TestGame&)> open;
};

void ekran(harness::TestGame& g, int n) {
    g.engine().send("KontrolaEkrana", "UpaliEkran", n);
    g.frames(2);
}

void panel(harness::TestGame& g, const char* path) {
    g.engine().findIncludingInactive(path)->setActive(true);
    g.frames(2);
}

const std::vector<Screen>& screens() {
    static const std::vector<Screen> all{
        {"play room", [](harness::TestGame&) {}},
        {"kitchen", [](harness::TestGame& g) { g.tap("DugmeKuhinja"), g.wait(0.5); }},
        {"bathroom", [](harness::TestGame& g) { g.tap("DugmeKupatilo"), g.wait(0.5); }},
        {"bedroom", [](harness::TestGame& g) { g.tap("DugmeSpavacaSoba"), g.wait(0.5); }},
        {"dress-up", [](harness::TestGame& g) { g.tap("DugmeDressUp"), g.wait(0.5); }},
        {"piano", [](harness::TestGame& g) { g.tap("DugmeKlavirSoba"), g.wait(0.5); }},
        {"songs", [](harness::TestGame& g) { g.tap("PlayMusicDugme"), g.wait(0.5); }},
        {"how to play", [](harness::TestGame& g) { ekran(g, 2); }},
        {"share and contact", [](harness::TestGame& g) { ekran(g, 3); }},
        {"mini-game list", [](harness::TestGame& g) { ekran(g, 4); }},
        {"settings", [](harness::TestGame& g) { ekran(g, 7); }},
        {"first rating", [](harness::TestGame& g) { ekran(g, 8); }},
        {"credits", [](harness::TestGame& g) { ekran(g, 9); }},
        {"second rating", [](harness::TestGame& g) { panel(g, "/Rate2Ekran"); }},
        {"try these", [](harness::TestGame& g) { panel(g, "/Paneli/TryTheseEkran"); }},
        {"watch a video", [](harness::TestGame& g) { panel(g, "/Paneli/WatchVideoEkran"); }},
        {"video watched", [](harness::TestGame& g) { panel(g, "/Paneli/WatchedVideoEkran"); }},
    };
    return all;
}

// The same game every time: the same seed, clock and frames, so that only the press differs.
void start(harness::TestGame& g, const Screen& s) {
    // The objects that live from the first scene on (the host bridge, the game services) answer
    // some of the buttons, as in a game started the ordinary way.
    g.scene("prvaScena");
    g.frames(2);
    glavna_fixture::otvori(g);
    g.wait(2.5);
    s.open(g);
}

constexpr int kPosle = 90;  // frames after the press: what a press starts shows within 1.5 s

// The backs of panels, the curtain that dims the rooms behind them and the masks at the ends
// of the mini-game list catch a touch only so that it does not reach what lies beneath.
bool isBackdrop(const std::string& name) {
    for (const char* n : {"Pozadina", "Zaklon", "Zavesa", "MaskaGore", "MaskaDole"})
        if (name == n) return true;
    return false;
}

bool drawsSomething(const engine::GameObject& o) {
    return o.getComponentInChildren<engine::SpriteRenderer>() || o.getComponentInChildren<engine::TextRenderer>();
}

// Every button the hit-test finds at its own screen point, by path: something drawn there (an
// invisible catcher, such as the floor that splashes or the areas of the cat's body whose
// touches follow her own rules, is not a button), not folded away to nothing, not a backdrop.
std::vector<std::string> reachable(harness::TestGame& g) {
    engine::Engine& e = g.engine();
    std::vector<std::string> out;
    for (engine::Collider* c : e.findComponents<engine::Collider>()) {
        const engine::GameObject& o = c->gameObject();
        if (!o.activeInHierarchy() || !c->enabled() || isBackdrop(o.name()) || !drawsSomething(o)) continue;
        const engine::Vec3 s = o.transform().lossyScale();
        if (std::abs(s.x) < 0.05f || std::abs(s.y) < 0.05f) continue;  // a list folded shut
        engine::Camera* cam = e.cameraFor(o);
        if (!cam) continue;
        const engine::Vec3 p = cam->worldToScreenPoint(c->worldCenter());
        if (p.x < 0 || p.y < 0 || p.x > 540 || p.y > 960) continue;
        if (game::RaycastFunct(e, cam, {p.x, p.y}, 1000) == o.name()) out.push_back(o.path());
    }
    return out;
}

TEST(EveryButton, DoesSomethingAPlayerCanTell) {
    std::set<std::string> pressed;  // a button of the main view is pressed once, in the first room it is in
    std::vector<std::string> idle;
    for (const Screen& s : screens()) {
        std::vector<std::string> buttons;
        Snapshot alone;
        {
            harness::TestGame g;
            start(g, s);
            buttons = reachable(g);
            g.frames(2);  // as long as a press and its release take
            watch(g, kPosle, alone);
            const Snapshot after = snapshot(g, nullptr);
            alone.insert(after.begin(), after.end());
        }
        EXPECT_FALSE(buttons.empty()) << s.name;
        for (const std::string& b : buttons) {
            if (!pressed.insert(b).second) continue;
            harness::TestGame g;
            start(g, s);
            const engine::GameObject* o = g.engine().find(b);
            ASSERT_NE(o, nullptr) << s.name << ": " << b;
            Snapshot now;
            ASSERT_TRUE(g.tap(b)) << s.name << ": " << b;
            watch(g, kPosle, now);
            const Snapshot after = snapshot(g, o);
            now.insert(after.begin(), after.end());
            if (now == alone) idle.push_back(std::string(s.name) + ": " + b);
        }
    }
    EXPECT_GT(pressed.size(), 60u);  // the rooms' and the panels' buttons were found
    EXPECT_EQ(idle, std::vector<std::string>{}) << "buttons whose press did nothing a player could tell";
}

}  // namespace
