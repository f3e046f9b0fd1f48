/*
 * Chooses between menu, instructions and board when the scene starts, then serves the menu until
 * something replaces it. start decides from a stored key and the shared flag IzMastermind; update
 * works only while the menu is shown and acts on the button name that press_ reports on release.
 * The time taken in awake is handed to the board as the start of its clock.
 */
#include "game/boardgames/mastermind/pocetni_mastermind.h"

#include <limits>

#include "engine/core/engine.h"
#include "game/frame/sound_service.h"
#include "game/minigames/arcade/arcade.h"
#include "game/services/gplay_skripta.h"
#include "engine/store/store.h"
#include "game/frame/shared_flags.h"

namespace game {

void PocetniMastermind::describe(engine::Describe<PocetniMastermind>& d) {
    MACA_FIELDS(d, Tutorijal, Master, Meni, NajboljiPanel, NajboljiText);
}

void PocetniMastermind::awake() { ucitano_ = engine().time().time; }

void PocetniMastermind::start() {
    engine::Store* s = engine().store();
    // Only the key's presence matters, not its value. This test comes first, so the first entry
    // shows the instructions whatever IzMastermind says.
    if (s && !s->hasKey("MasterPrvi")) {
        s->setString("MasterPrvi", "aa");
        if (Tutorijal) Tutorijal->setActive(true);
        sakrijMeni();
    } else if (IzMastermind) {
        if (Master) Master->setActive(true);
        sakrijMeni();
    }
    // Set last: the test above must still see the value left by the previous visit, or the menu
    // would be skipped on every entry.
    IzMastermind = true;
}

// With no Meni assigned the menu counts as shown, so update keeps working.
bool PocetniMastermind::meniPrikazan() const { return Meni ? Meni->activeInHierarchy() : true; }

void PocetniMastermind::sakrijMeni() {
    if (Meni) Meni->setActive(false);
}

void PocetniMastermind::pusti(int zvuk) { engine().send("ZvuciMaster", ZvuciMaster::Op::PustiZvuk, zvuk); }

void PocetniMastermind::update() {
    if (!meniPrikazan()) return;
    engine::Engine& e = engine();
    if (NajboljiPanel && NajboljiPanel->activeInHierarchy()) {
        // The best total covers the menu until the finger lifts (or back is pressed).
        if (e.input().getMouseButtonDown(0)) najboljiPritisnut_ = true;
        // Needs a press made while the panel is up, so the release that opened it cannot close it.
        // Resetting press_ drops any press left from before.
        if ((najboljiPritisnut_ && e.input().getMouseButtonUp(0)) || e.input().getKeyUp(engine::Key::Back)) {
            NajboljiPanel->setActive(false);
            najboljiPritisnut_ = false;
            press_ = {};
        }
        return;
    }
    if (e.input().getKeyUp(engine::Key::Back)) {
        if (KomunikacijaFlags::Chartboost) {
            arcade::posaljiAkoPostoji(e, "Komunikacija", "SkloniChartboost");
        } else {
            kontrolaEkranaFlags::izIgrica = true;
            e.loadScene("glavna");
        }
        return;
    }
    const float unlimited = std::numeric_limits<float>::max();
    press_.pressed(e, e.mainCamera(), unlimited);
    rez = press_.rez();
    const std::string ime = press_.released(e, e.mainCamera(), unlimited);
    if (ime.empty() || ime.find("Dugme") == std::string::npos) return;
    if (ime == "PlayDugme") {
        KontrolaMackeFlags::PoceoDaIgraMiniIgricu = true;
        pusti(1);
        if (Master) Master->setActive(true);
        sakrijMeni();
    } else if (ime == "HowToDugme") {
        pusti(1);
        if (Tutorijal) Tutorijal->setActive(true);
        sakrijMeni();
    } else if (ime == "LeaderboardDugme") {
        if (engine::GameObject* gp = e.find("GooglePlay"))
            if (auto* g = gp->getComponent<GPlaySkripta>()) g->ShowLeaderBoard(5);
        pusti(1);
        // The desktop's game services keep the best totals locally: show ours on the spot.
        if (NajboljiPanel) {
            // Galavana::poraz stores this value when a run ends with a new best; without a store
            // the panel shows 0.
            if (NajboljiText) NajboljiText->text = std::to_string(e.store() ? e.store()->getInt("high") : 0);
            NajboljiPanel->setActive(true);
        }
    } else if (ime == "ExitDugme") {
        pusti(1);
        kontrolaEkranaFlags::izIgrica = true;
        e.loadScene("glavna");
    }
}

}  // namespace game
