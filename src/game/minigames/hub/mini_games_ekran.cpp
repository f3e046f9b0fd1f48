/*
 * Scrolls the list of mini-games and acts on a quick tap. Buttons for other apps are added once,
 * from a JSON file, when the screen awakes. A press stores the heights of finger and list, the
 * time and the name of what was hit; holding moves the list from those values, and a short release
 * on the same name goes to pusti, which opens a scene, the card or a link. While the card is up
 * the list takes no input.
 */
#include "game/minigames/hub/mini_games_ekran.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/render.h"
#include "engine/store/store.h"
#include "game/frame/hit_test.h"
#include "game/frame/sound_service.h"
#include "platform/link_opener.h"
#include "game/frame/kodovi.h"

namespace game {

void DugmeIgre::describe(engine::Describe<DugmeIgre>& d) { MACA_FIELDS(d, scena, dogadjaj, spremna); }

void DugmeOstaleIgre::describe(engine::Describe<DugmeOstaleIgre>& d) { MACA_FIELDS(d, ime, adresa); }

void miniGamesEkran::describe(engine::Describe<miniGamesEkran>& d) {
    MACA_FIELDS(d, ctrlZvuka, rez, HudCamera, HolderSlider, granicaDole, Uskoro, UskoroSlika, ostaleIgre, sablonOstale,
                razmakOstalih, tockic);
    MACA_OPS(d, Zatvori);
}

void miniGamesEkran::awake() { napraviOstale(); }

void miniGamesEkran::napraviOstale() {
    if (napravioOstale_ || !HolderSlider) return;
    // Set before the file is read, so a missing or damaged file is not tried again.
    napravioOstale_ = true;
    auto text = engine().resources().readText(ostaleIgre);
    if (!text) return;
    engine::json j;
    try {
        j = engine::json::parse(*text, nullptr, true, true);
    } catch (const std::exception& ex) {
        log(ostaleIgre + " is damaged (" + ex.what() + "); no other apps are listed");
        return;
    }
    if (!sablonOstale) return;
    // Below the last game button of the list.
    float y = 0;
    // y ends at the lowest game button, or at 0 if none lies below that. With the lowest at -9.5
    // and a spacing of 1.9, the added buttons go to -11.4, -13.3 and so on.
    for (auto& c : HolderSlider->children())
        if (c->getComponent<DugmeIgre>()) y = std::min(y, c->transform().localPosition().y);
    int n = 0;
    for (auto& a : j.value("aplikacije", engine::json::array())) {
        if (!a.is_object() || !a.contains("ime") || !a["ime"].is_string()) continue;
        engine::GameObject* o = engine().instantiate(*sablonOstale, HolderSlider);
        if (!o) continue;
        // Counts only buttons really made, so skipped entries leave no gap. The number also keeps
        // the names apart, which pusti needs because it finds a button by name.
        ++n;
        o->setName("OstaleIgre" + std::to_string(n));
        auto* b = o->getComponent<DugmeOstaleIgre>();
        if (!b) b = &engine().addComponent<DugmeOstaleIgre>(*o);
        b->ime = a["ime"].get<std::string>();
        b->adresa = a.value("adresa", std::string());
        engine::Vec3 p = sablonOstale->transform().localPosition();
        p.y = y - razmakOstalih * static_cast<float>(n);
        o->transform().setLocalPosition(p);
        o->setActive(true);
    }
}

void miniGamesEkran::onEnable() {
    auto& f = KontrolaMackeFlags::aktivnidodatniekrani;
    f = true;
    if (Uskoro) Uskoro->setActive(false);
    engine::Engine& e = engine();
    kom = e.find("Komunikacija");
    if (kom) kom->sendMessage("ProveraInterneta");
    auto imaNet = e.flags().get("Komunikacija.ImaNet");
    const bool net = imaNet && std::holds_alternative<bool>(*imaNet) && std::get<bool>(*imaNet);
    if (net && KontrolaMackeFlags::zoviLeaderBoard) {
        // Cleared only when online, so a request made offline waits for a later opening. The
        // stored key then keeps the login message from going out again; only its presence is
        // tested here.
        KontrolaMackeFlags::zoviLeaderBoard = false;
        engine::Store* s = e.store();
        if (s && !s->hasKey("leaderborad")) {
            s->setString("leaderborad", "sadasd");
            if (engine::GameObject* gp = e.find("GooglePlay")) gp->sendMessage("LogujSenaLeaderBord");
        }
    }
    if (kom) kom->sendMessage("ProveriStrelice");
}

void miniGamesEkran::onDisable() {
    KontrolaMackeFlags::paliMiniGamesizLevoMenija = false;
    KontrolaMackeFlags::aktivnidodatniekrani = false;
    PoceoScroll = false;
}

// World height under the pointer, by the HUD camera or else the main one; with no camera at all it
// is the raw screen y.
float miniGamesEkran::misY() const {
    engine::Camera* cam = HudCamera ? HudCamera : engine().mainCamera();
    const engine::Vec2 m = engine().input().mousePosition();
    return cam ? cam->screenToWorldPoint({m.x, m.y, 0}).y : m.y;
}

// Moves at most 0.4 units a call: from 1.0 towards 3.0 the list gets to 1.4. The target is limited
// first, so the list does not head past its ends, and a held finger repeats the call each frame
// until the list catches up.
void miniGamesEkran::pomeri(float target) {
    if (!HolderSlider) return;
    target = std::clamp(target, granicaDole, GranicaGore);
    engine::Vec3 p = HolderSlider->transform().localPosition();
    const float dy = std::clamp(target - p.y, -kNajbrze, kNajbrze);
    p.y += dy;
    HolderSlider->transform().setLocalPosition(p);
}

void miniGamesEkran::klik() {
    if (ctrlZvuka) ctrlZvuka->PustiZvuk(zvuk::Klik);
}

void miniGamesEkran::Zatvori() {
    // The screen to show next depends on a flag that onDisable clears, so it must be read before
    // this screen is switched off.
    engine().send("KontrolaEkrana", "UpaliEkran", KontrolaMackeFlags::paliMiniGamesizLevoMenija ? 5 : 2);
}

void miniGamesEkran::update() {
    engine::Engine& e = engine();
    engine::Input& in = e.input();
    const bool kartica = Uskoro && Uskoro->activeSelf();
    if (in.getKeyUp(engine::Key::Back)) return;  // lateUpdate
    if (kartica) {
        // While the card is up the list stands still; its close button (or the card itself) takes
        // it away.
        if (in.getMouseButtonDown(0)) rezKartice_ = RaycastFunct(e, HudCamera, in.mousePosition(), kDuzinaZraka);
        // Press and release must hit the same object, so a finger that slides off before letting
        // go leaves the card up.
        if (in.getMouseButtonUp(0) && !rezKartice_.empty() &&
            RaycastFunct(e, HudCamera, in.mousePosition(), kDuzinaZraka) == rezKartice_) {
            klik();
            Uskoro->setActive(false);
        }
        return;
    }
    if (in.getMouseButtonDown(0)) {
        rez = RaycastFunct(e, HudCamera, in.mousePosition(), kDuzinaZraka);
        Vreme = static_cast<float>(e.time().realtimeSinceStartup());
        PocetnaSlider = HolderSlider ? HolderSlider->transform().localPosition().y : 0;
        PocetnaMis = misY();
        PoceoScroll = true;
    } else if (in.getMouseButton(0) && PoceoScroll) {
        // The target is worked out from the press, not from the last frame, so movement held back
        // by the speed limit is not lost: list at 1.0, finger from 2.0 to 2.5, target 1.5.
        pomeri(PocetnaSlider - (PocetnaMis - misY()));
    } else if (in.getMouseButtonUp(0)) {
        PoceoScroll = false;
        if (!rez.empty()) {
            const std::string now = RaycastFunct(e, HudCamera, in.mousePosition(), kDuzinaZraka);
            const double held = e.time().realtimeSinceStartup() - Vreme;
            // Both tests must hold: a 0.12 s press released on the same object opens it, a 0.2 s
            // one does not.
            if (now == rez && held < kBrzTap) pusti(now);
        }
    }
    // The mouse wheel scrolls the list on the desktop (a notch up shows what is above).
    const float w = in.wheelDelta();
    if (w != 0 && !PoceoScroll && HolderSlider) {
        const float y = HolderSlider->transform().localPosition().y;
        engine::Vec3 p = HolderSlider->transform().localPosition();
        // Set at once, without pomeri's speed limit; with tockic at 0.5, a wheel step of 1 takes
        // the list from 3.0 to 2.5.
        p.y = std::clamp(y - w * tockic, granicaDole, GranicaGore);
        HolderSlider->transform().setLocalPosition(p);
    }
}

// After every update of the frame, so that the main screen, which quits the game on the back key,
// still sees the list open and leaves the game alone.
void miniGamesEkran::lateUpdate() {
    if (!engine().input().getKeyUp(engine::Key::Back)) return;
    // The card sits over the list; the back key takes it away first.
    if (Uskoro && Uskoro->activeSelf()) Uskoro->setActive(false);
    else Zatvori();
}

void miniGamesEkran::pusti(const std::string& name) {
    engine::Engine& e = engine();
    if (name == "MiniDuugmmeClose") {
        klik();
        Zatvori();
        return;
    }
    engine::GameObject* o = e.find(name);
    if (!o) return;
    if (auto* igra = o->getComponent<DugmeIgre>()) {
        // A game marked ready but without a scene name also gets the card, as there is nothing to
        // load.
        if (!igra->spremna || igra->scena.empty()) {
            klik();
            if (Uskoro) {
                // The card shows the picture of the game that is on its way.
                engine::Transform* slika = o->transform().find("Slika");
                auto* src = slika ? slika->gameObject().getComponent<engine::SpriteRenderer>() : nullptr;
                auto* dst = UskoroSlika ? UskoroSlika->getComponent<engine::SpriteRenderer>() : nullptr;
                // If either picture is missing the card still opens, with the picture it had.
                if (src && dst) dst->sprite = src->sprite;
                Uskoro->setActive(true);
            }
            return;
        }
        if (kom && !igra->dogadjaj.empty()) kom->sendMessage("FlurryDogadjaj", igra->dogadjaj);
        if (name == "MasterMind") e.flags().set("PocetniMastermind.IzMastermind", false);
        klik();
        e.loadScene(igra->scena);
        return;
    }
    if (auto* ostala = o->getComponent<DugmeOstaleIgre>()) {
        if (kom) kom->sendMessage("FlurryDogadjaj", "OstaleIgre: " + ostala->ime);
        klik();
        if (auto* l = e.service<platform::LinkOpener>()) l->open(ostala->adresa);
    }
}

}  // namespace game
