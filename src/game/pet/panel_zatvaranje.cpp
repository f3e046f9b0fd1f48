#include "game/pet/panel_zatvaranje.h"

#include "engine/core/engine.h"
#include "game/frame/shared_flags.h"
#include "game/frame/sound_service.h"
#include "game/frame/kodovi.h"

namespace game {

namespace {
constexpr const char* kZatvori = "ZatvoriPanel";
}

void ZatvoriPanel::describe(engine::Describe<ZatvoriPanel>& d) {
    MACA_FIELDS(d, dugme, HudCamera, kontrolaZvuka, dodatniEkran);
}

void ZatvoriPanel::onEnable() {
    if (dodatniEkran) KontrolaMackeFlags::aktivnidodatniekrani = true;
}

void ZatvoriPanel::onDisable() {
    if (dodatniEkran) KontrolaMackeFlags::aktivnidodatniekrani = false;
    cancelInvoke(kZatvori);  // closed by someone else first: the next opening must stay open
}

void ZatvoriPanel::update() {
    if (!dugme) return;
    engine::Engine& e = engine();
    press_.pressed(e, HudCamera, 30);
    if (press_.released(e, HudCamera, 30) != dugme->name()) return;
    if (kontrolaZvuka) kontrolaZvuka->PustiZvuk(zvuk::Klik);
    zatvori();
}

// After every update of the frame, so that whoever quits the game on the back key still sees
// this panel open and leaves the game alone.
void ZatvoriPanel::lateUpdate() {
    if (engine().input().getKeyUp(engine::Key::Back)) zatvori();
}

// The panel goes once everyone else has seen this frame's tap or back key with the panel still
// open: the main screen answers the settings panel's close button and back key itself (it goes
// back to the room the player came from), and would miss them if the panel were gone first.
void ZatvoriPanel::zatvori() {
    invoke(kZatvori, 0, [this] { gameObject().setActive(false); });
}

}  // namespace game
