// A phone taller than the usual portrait shape (720x1600, 9:20) shows less width at the same
// height: the panels, their close buttons and the games' end screens must still fit it whole,
// and the hub's scrolled list must stay inside its window.
#include <gtest/gtest.h>

#include <functional>

#include "../glavna_fixture.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/render.h"
#include "harness/test_game.h"

namespace {

struct Pravougaonik {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
};

// The screen rectangle a sprite covers, seen through the camera that draws it.
Pravougaonik naEkranu(engine::Engine& e, const std::string& ime, engine::Camera* kamera = nullptr) {
    engine::GameObject* o = e.findIncludingInactive(ime);
    EXPECT_NE(o, nullptr) << ime;
    Pravougaonik r;
    if (!o) return r;
    auto* s = o->getComponent<engine::SpriteRenderer>();
    EXPECT_NE(s, nullptr) << ime;
    engine::Camera* cam = kamera ? kamera : e.cameraFor(*o);
    EXPECT_NE(cam, nullptr) << ime;
    if (!s || !cam) return r;
    const engine::Affine& w = o->transform().worldMatrix();
    for (float u : {0.0f, 1.0f})
        for (float v : {0.0f, 1.0f}) {
            const engine::Vec3 lokalno{(u - s->pivot.x) * s->size.x, (v - s->pivot.y) * s->size.y, 0};
            const engine::Vec3 p = cam->worldToScreenPoint(w.apply(lokalno));
            r.x0 = std::min(r.x0, p.x), r.x1 = std::max(r.x1, p.x);
            r.y0 = std::min(r.y0, p.y), r.y1 = std::max(r.y1, p.y);
        }
    return r;
}

void celoNaEkranu(engine::Engine& e, const std::string& ime) {
    const Pravougaonik r = naEkranu(e, ime);
    const engine::Vec2 ekran = e.screenSize();
    EXPECT_GE(r.x0, -0.5f) << ime << " is cut at the left edge";
    EXPECT_LE(r.x1, ekran.x + 0.5f) << ime << " is cut at the right edge";
    EXPECT_GE(r.y0, -0.5f) << ime << " is cut at the bottom";
    EXPECT_LE(r.y1, ekran.y + 0.5f) << ime << " is cut at the top";
}

struct Slucaj {
    const char* opis;
    std::function<void(harness::TestGame&)> otvori;
    std::vector<std::string> objekti;
};

void ekran(harness::TestGame& g, int n) {
    g.engine().send("KontrolaEkrana", "UpaliEkran", n);
    g.frames(2);
}

const std::vector<Slucaj>& slucajevi() {
    static const std::vector<Slucaj> s = {
        {"first scene's microphone question",
         [](harness::TestGame& g) { g.scene("prvaScena"), g.frames(2); },
         {"/MikrofonEkranAndroid/Pozadina", "/MikrofonEkranAndroid/xDugme", "/MikrofonEkran/Pozadina"}},
        {"settings",
         [](harness::TestGame& g) { ekran(g, 7); },
         {"/Ekrani/SettingsGlavniEkran/DuugmmeClose", "/Ekrani/SettingsGlavniEkran/Pozadina"}},
        {"mini-game hub",
         [](harness::TestGame& g) { ekran(g, 4); },
         {"/Ekrani/Ekran4/Panel", "/Ekrani/Ekran4/MiniDuugmmeClose", "/Ekrani/Ekran4/Ikona"}},
        {"how to play", [](harness::TestGame& g) { ekran(g, 2); }, {"HowToPlayDuugmmeClose"}},
        {"credits", [](harness::TestGame& g) { ekran(g, 9); }, {"CreditsDuugmmeClose"}},
        {"flappy end screen",
         [](harness::TestGame& g) { g.scene("flappy"), g.frames(2); },
         {"/Main Camera/KrajEkran/Panel", "/Main Camera/PauseEkran/Panel"}},
        {"food-drop end screen",
         [](harness::TestGame& g) { g.scene("foodDrop"), g.frames(2); },
         {"/Main Camera/KrajEkran/Panel", "/Main Camera/PauseEkran/Panel"}},
        {"tic-tac-toe statistics",
         [](harness::TestGame& g) { g.scene("8IksOks"), g.frames(2), g.tap("Stats"), g.frames(2); },
         {"/GLAVNI/Ekran0/Statistika/Kartica", "DugmeReset2Play", "CloseStats"}},
    };
    return s;
}

TEST(NarrowScreen, PanelsAndEndScreensFitWhole) {
    for (const Slucaj& c : slucajevi()) {
        SCOPED_TRACE(c.opis);
        harness::TestGameOptions o;
        o.screen = {720, 1600};
        harness::TestGame g(o);
        glavna_fixture::otvori(g);
        g.wait(0.5);
        c.otvori(g);
        for (const std::string& o : c.objekti) celoNaEkranu(g.engine(), o);
    }
}

// The list is drawn by a camera of its own, clipped to the panel's window: both must agree on
// where an item is, or a tap lands on another game than the one drawn under the finger.
TEST(NarrowScreen, HubListStaysInItsWindowAndTapsWhatItShows) {
    for (engine::Vec2 ekranPx : {engine::Vec2{540, 960}, engine::Vec2{720, 1600}}) {
        SCOPED_TRACE(ekranPx.x);
        harness::TestGameOptions o;
        o.screen = ekranPx;
        harness::TestGame g(o);
        glavna_fixture::otvori(g);
        g.wait(0.5);
        ekran(g, 4);
        engine::Engine& e = g.engine();
        auto* lista = e.find("ListaCamera")->getComponent<engine::Camera>();
        auto* hud = e.find("HudCamera")->getComponent<engine::Camera>();
        const Pravougaonik prozor = naEkranu(e, "/Ekrani/Ekran4/Prozor", hud);
        const Pravougaonik kroz = naEkranu(e, "1Igra", lista);
        const Pravougaonik kaoHud = naEkranu(e, "1Igra", hud);
        EXPECT_NEAR(kroz.x0, kaoHud.x0, 1.0f);
        EXPECT_NEAR(kroz.y1, kaoHud.y1, 1.0f);
        EXPECT_GE(kroz.x0, prozor.x0);
        EXPECT_LE(kroz.x1, prozor.x1);
        const engine::Vec2 ekranSize = e.screenSize();
        EXPECT_NEAR(lista->viewMax().y * ekranSize.y, prozor.y1, 0.05f * ekranSize.y);
        EXPECT_NEAR(lista->viewMin().y * ekranSize.y, prozor.y0, 0.05f * ekranSize.y);
        g.tap("2Igra");
        g.frames(2);
        EXPECT_EQ(e.scene().name, "flappy");
    }
}

// The need icons of how to play sit in a cluster at the card's left: none may reach into its frame.
TEST(NarrowScreen, HowToPlayNeedIconsStayInsideTheCardsFrame) {
    harness::TestGame g;
    glavna_fixture::otvori(g);
    g.wait(0.5);
    ekran(g, 2);
    engine::Engine& e = g.engine();
    const Pravougaonik karta = naEkranu(e, "/Ekrani/Ekran2/Pozadina");
    const float okvir = 0.28f * 96;  // the frame's width in pixels at 540x960
    for (const char* n : {"kitchen", "bathroom", "bedroom", "play", "dressup"}) {
        const Pravougaonik r = naEkranu(e, std::string("/Ekrani/Ekran2/Potreba_") + n);
        EXPECT_GE(r.x0, karta.x0 + okvir) << n;
    }
}

// Both reset buttons of the tic-tac-toe statistics belong to the card: neither may hang over its edge.
TEST(NarrowScreen, TicTacToeResetButtonsSitInsideTheStatisticsCard) {
    harness::TestGame g;
    g.scene("8IksOks");
    g.frames(2);
    g.tap("Stats");
    g.frames(2);
    engine::Engine& e = g.engine();
    const Pravougaonik karta = naEkranu(e, "/GLAVNI/Ekran0/Statistika/Kartica");
    const float okvir = 0.1f * 96;
    for (const char* n : {"DugmeReset1Play", "DugmeReset2Play"}) {
        const Pravougaonik r = naEkranu(e, n);
        EXPECT_GE(r.y0, karta.y0 + okvir) << n;
        EXPECT_LE(r.y1, karta.y1 - okvir) << n;
    }
}

// The jump game's first-run instructions are crossed by the staircase's platforms: the words are
// drawn over every platform and pickup there (the sign boards stay behind), and under the cat who
// bounces through them.
TEST(NarrowScreen, JumpInstructionsReadOverThePlatformsUnderTheCat) {
    harness::TestGame g;
    g.scene("jump");
    g.frames(2);
    engine::Engine& e = g.engine();
    auto kljuc = [](const engine::Renderer& r) { return std::pair{r.sortingLayerIndex(), r.sortingOrder}; };
    engine::GameObject* tut = e.findIncludingInactive("Tutorijal");
    ASSERT_NE(tut, nullptr);
    std::vector<engine::Renderer*> tekstovi, slike;
    std::function<void(engine::GameObject&)> skupi = [&](engine::GameObject& o) {
        for (auto& c : o.components())
            if (auto* r = dynamic_cast<engine::Renderer*>(c.get()))
                (dynamic_cast<engine::TextRenderer*>(r) ? tekstovi : slike).push_back(r);
        for (auto& ch : o.children()) skupi(*ch);
    };
    skupi(*tut);
    ASSERT_FALSE(tekstovi.empty());
    auto* macka = e.findIncludingInactive("kobeGlavni");
    ASSERT_NE(macka, nullptr);
    std::vector<engine::Renderer*> mackine;
    std::function<void(engine::GameObject&)> skupiMacku = [&](engine::GameObject& o) {
        for (auto& c : o.components())
            if (auto* r = dynamic_cast<engine::Renderer*>(c.get())) mackine.push_back(r);
        for (auto& ch : o.children()) skupiMacku(*ch);
    };
    skupiMacku(*macka);
    ASSERT_FALSE(mackine.empty());
    for (engine::Renderer* t : tekstovi) {
        for (engine::Renderer* s : slike) {
            if (s->sortingLayer != "IzaSvega") {
                EXPECT_GT(kljuc(*t), kljuc(*s)) << t->gameObject().name();
            }
        }
        for (engine::Renderer* m : mackine) {  // what she trails behind the world is not her
            if (m->sortingLayer != "IzaSvega" && m->sortingLayer != "Zadnji") {
                EXPECT_LT(kljuc(*t), kljuc(*m)) << t->gameObject().name();
            }
        }
    }
}

}  // namespace
