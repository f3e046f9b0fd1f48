/*
 * Runs the end screen, the pause screen and the jump game's pause button. Each screen polls its
 * own ArcadeDugmici in update() and acts on the name of the button released, while the scene
 * changes themselves go through the arcade functions. The back key is handled apart from the
 * buttons, and while an interstitial is up it only asks for that to be removed. The pause screen
 * answers it in lateUpdate(), the end screen in update().
 */
#include "game/minigames/arcade/ekrani.h"

#include "engine/core/animation.h"
#include "engine/core/engine.h"
#include "game/frame/shared_flags.h"
#include "game/minigames/arcade/arcade.h"
#include "game/services/gplay_skripta.h"

namespace game {

namespace {
constexpr float kDuzinaZraka = 30;  // the interface screens' ray

void pritisnut(engine::Engine& e, const std::string& name) {
    if (name.empty()) return;
    engine::GameObject* o = e.find(name);
    if (!o) return;
    // A button without an Animation still works; it just doesn't dip.
    if (auto* a = o->getComponent<engine::Animation>()) a->play("click_Button", 2);
}

void klikni(engine::AudioSource* klik) {
    if (klik) klik->play();
}
}  // namespace

std::string ArcadeDugmici::dugme(engine::Engine& e) {
    engine::Camera* cam = e.mainCamera();
    pritisnut(e, press_.pressed(e, cam, kDuzinaZraka));
    return press_.released(e, cam, kDuzinaZraka);
}

// ---- KrajIgrice ----

void KrajIgrice::describe(engine::Describe<KrajIgrice>& d) { MACA_FIELDS(d, rez, KojaIgrica, imeIgre, klik); }

void KrajIgrice::start() {
    // start() runs once per component, so showing the screen again doesn't send the event twice.
    if (!imeIgre.empty()) arcade::posaljiAkoPostoji(engine(), "Komunikacija", "FlurryDogadjaj", imeIgre);
}

void KrajIgrice::update() {
    engine::Engine& e = engine();
    if (e.input().getKeyUp(engine::Key::Back)) {
        if (arcade::reklamaPreko()) {
            arcade::skloniReklamu(e);
        } else if (!izlazi_) {
            // Set by every way out, so a second key or tap can't ask for another scene load, above
            // all during the 0.2 s that Quit waits.
            izlazi_ = true;
            arcade::nazadUGlavnu(e);
        }
        return;
    }
    const std::string n = dugmici_.dugme(e);
    rez = dugmici_.rez();
    // Checked after the poll, so buttons still dip and rez stays current while the screen is
    // leaving, but nothing acts.
    if (n.empty() || izlazi_) return;
    if (n == "LeaderBoardSve") {
        if (engine::GameObject* gp = e.find("GooglePlay"))
            if (auto* g = gp->getComponent<GPlaySkripta>()) {
                klikni(klik);
                g->ShowLeaderBoard(KojaIgrica);
            }
    } else if (n == "Restart") {
        klikni(klik);
        arcade::posaljiAkoPostoji(e, "Komunikacija", "Reklame", std::string("KrajMiniIgrice"));
        izlazi_ = true;
        arcade::ponovi(e);
    } else if (n == "Quit") {
        klikni(klik);
        arcade::posaljiAkoPostoji(e, "Komunikacija", "Reklame", std::string("KrajMiniIgrice"));
        izlazi_ = true;
        // Raised at once instead of after the delay; nazadUGlavnu() sets it again when the scene
        // is loaded.
        kontrolaEkranaFlags::izIgrica = true;
        // A moment for the click to be heard and the button to spring back.
        invoke("izadji", 0.2, [this] { izadji(); });
    }
}

void KrajIgrice::izadji() { arcade::nazadUGlavnu(engine()); }

// ---- GameOver ----

void GameOver::describe(engine::Describe<GameOver>&) {}

void GameOver::onEnable() { arcade::posaljiAkoPostoji(engine(), "AndroidObj", "CallGameOver"); }

// ---- PauseScript ----

void PauseScript::describe(engine::Describe<PauseScript>& d) {
    MACA_FIELDS(d, rez, HUD, landscape, Crno, klik);
    MACA_OPS(d, Resume);
}

// After every update of the frame: the game that opened this screen must still see it open when
// it reads the same back key, or it would pause again at once.
void PauseScript::lateUpdate() {
    engine::Engine& e = engine();
    // Works together with the early return in update(): on the frame of the back key the buttons
    // are skipped and only this method acts.
    if (!e.input().getKeyUp(engine::Key::Back)) return;
    if (arcade::reklamaPreko()) arcade::skloniReklamu(e);
    else Resume();
}

void PauseScript::update() {
    engine::Engine& e = engine();
    if (e.input().getKeyUp(engine::Key::Back)) return;
    const std::string n = dugmici_.dugme(e);
    rez = dugmici_.rez();
    if (n == "Resume") {
        klikni(klik);
        Resume();
    } else if (n == "Restart") {
        klikni(klik);
        arcade::ponovi(e);
    } else if (n == "Quit") {
        klikni(klik);
        e.time().timeScale = 1;
        // The cover goes up before the load is asked for, so it is already in place while the
        // scene changes.
        if (landscape && Crno) Crno->setActive(true);
        arcade::nazadUGlavnu(e);
    }
}

void PauseScript::Resume() {
    engine().time().timeScale = 1;
    if (HUD) HUD->setActive(true);
    // Switching this object off is also what tells a game the pause is over, since games test
    // whether the pause screen is active.
    gameObject().setActive(false);
}

// ---- HudSkripta ----

void HudSkripta::describe(engine::Describe<HudSkripta>& d) { MACA_FIELDS(d, rez) }

void HudSkripta::update() {
    engine::Engine& e = engine();
    const std::string n = dugmici_.dugme(e);
    rez = dugmici_.rez();
    if (n != "PauzaDugme") return;
    // The jump game's player keeps whether she has died; a dead player cannot pause.
    auto mrtav = e.flags().get("Pudla.Mrtav");
    // A flag that is missing or isn't a bool counts as alive, so the button still works when
    // nothing has set it.
    if (mrtav && std::holds_alternative<bool>(*mrtav) && std::get<bool>(*mrtav)) return;
    arcade::posaljiAkoPostoji(e, "kobeGlavni", "Pauziraj");
}

}  // namespace game
