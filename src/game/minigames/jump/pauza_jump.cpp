/*
 * Drives the pause menu of the jump game, by its buttons and the back key. Resuming sends
 * `Odpauziraj` to `kobeGlavni`; restarting and quitting put timeScale back to 1 and load a scene
 * through a routine one frame later.
 */
#include "game/minigames/jump/pauza_jump.h"

#include "engine/core/engine.h"
#include "game/frame/shared_flags.h"
#include "game/minigames/jump/pudla.h"

namespace game {

void PauzaJump::describe(engine::Describe<PauzaJump>& d) { d.field("HUD", &PauzaJump::HUD); }

void PauzaJump::onEnable() { prikazan_ = engine().time().frameCount; }

void PauzaJump::update() {
    engine::Engine& e = engine();
    // The release that opened the menu is not one that closes it.
    if (e.input().getKeyUp(engine::Key::Back) && e.time().frameCount != prikazan_) {
        if (KomunikacijaFlags::Chartboost) {
            if (e.find("Komunikacija")) e.send("Komunikacija", "SkloniChartboost");
            return;
        }
        e.time().timeScale = 1;
        if (HUD) HUD->setActive(true);
        gameObject().setActive(false);
        e.send("kobeGlavni", "Odpauziraj");
        return;
    }
    const engine::Camera* cam = e.mainCamera();
    dugme_.pressed(e, cam, 30);
    const std::string n = dugme_.released(e, cam, 30);
    rez = dugme_.rez();
    // No timeScale or hiding is needed here, since `Pudla::Odpauziraj` does both.
    if (n == "Resume") {
        if (HUD) HUD->setActive(true);
        e.send("kobeGlavni", "Odpauziraj");
    } else if (n == "Restart") {
        e.time().timeScale = 1;
        startRoutine(PosleJednog(e.scene().name, false));
    } else if (n == "Quit") {
        kontrolaEkranaFlags::izIgrica = true;
        e.time().timeScale = 1;
        startRoutine(PosleJednog("glavna", true));
    }
}

engine::Routine PauzaJump::PosleJednog(std::string scena, bool) {
    // `Pudla::Mrtav` was set by the pause and is shared by the whole class, so it is cleared
    // before the load rather than carried into the next scene.
    co_await engine::nextFrame();
    Pudla::Mrtav = false;
    engine().loadScene(scena);
}

}  // namespace game
