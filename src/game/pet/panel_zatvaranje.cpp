#include "game/pet/panel_zatvaranje.h"

#include "engine/core/engine.h"
#include "game/frame/shared_flags.h"
#include "game/frame/sound_service.h"

namespace game {

void ZatvoriPanel::describe(engine::Describe<ZatvoriPanel>& d) {
    d.field("dugme", &ZatvoriPanel::dugme);
    d.field("HudCamera", &ZatvoriPanel::HudCamera);
    d.field("kontrolaZvuka", &ZatvoriPanel::kontrolaZvuka);
    d.field("dodatniEkran", &ZatvoriPanel::dodatniEkran);
}

void ZatvoriPanel::onEnable() {
    if (dodatniEkran) KontrolaMackeFlags::aktivnidodatniekrani = true;
}

void ZatvoriPanel::onDisable() {
    if (dodatniEkran) KontrolaMackeFlags::aktivnidodatniekrani = false;
}

void ZatvoriPanel::update() {
    if (!dugme) return;
    engine::Engine& e = engine();
    press_.pressed(e, HudCamera, 30);
    if (press_.released(e, HudCamera, 30) != dugme->name()) return;
    if (kontrolaZvuka) kontrolaZvuka->PustiZvuk(0);
    gameObject().setActive(false);
}

// After every update of the frame, so that whoever quits the game on the back key still sees
// this panel open and leaves the game alone.
void ZatvoriPanel::lateUpdate() {
    if (engine().input().getKeyUp(engine::Key::Back)) gameObject().setActive(false);
}

}  // namespace game
