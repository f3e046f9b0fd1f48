/*
 * Shows one of three pages at a time and hides the first menu while it is open. Every page change
 * sets stranica and then calls prikazi, which switches the page objects to match. Stepping past
 * either end goes through zatvori, which brings the menu back.
 */
#include "game/frame/tutorial.h"

#include <limits>

#include "engine/core/engine.h"
#include "game/frame/sound_service.h"

namespace game {

void Tutorial::describe(engine::Describe<Tutorial>& d) {
    MACA_FIELDS(d, Tutorial1, Tutorial2, Tutorial3, HolderPrviMeni);
    MACA_OPS(d, Napred, Nazad);
}

void Tutorial::onEnable() {
    if (HolderPrviMeni) HolderPrviMeni->setActive(false);
    stranica = 1;
    prikazi();
}

void Tutorial::prikazi() {
    engine::GameObject* pages[3] = {Tutorial1, Tutorial2, Tutorial3};
    // Pages count from 1 and the array from 0: stranica 2 turns on pages[1] and turns the other
    // two off.
    for (int i = 0; i < 3; ++i)
        if (pages[i]) pages[i]->setActive(i + 1 == stranica);
}

void Tutorial::zatvori() {
    stranica = 1;
    prikazi();
    if (HolderPrviMeni) HolderPrviMeni->setActive(true);
    // Switching itself off comes last, after the page is back at 1 and the menu is on again.
    gameObject().setActive(false);
}

void Tutorial::Napred() {
    if (stranica >= 3) {
        zatvori();
        return;
    }
    ++stranica;
    prikazi();
}

void Tutorial::Nazad() {
    if (stranica <= 1) {
        zatvori();
        return;
    }
    --stranica;
    prikazi();
}

void Tutorial::update() {
    engine::Engine& e = engine();
    const float unlimited = std::numeric_limits<float>::max();
    const std::string pressed = press_.pressed(e, e.mainCamera(), unlimited);
    // The sound answers the press, while the page turns only on the release below.
    if (pressed == "DugmeBack" || pressed == "DugmeForw") e.send("ZvuciMaster", ZvuciMaster::Op::PustiZvuk, 1);
    const std::string released = press_.released(e, e.mainCamera(), unlimited);
    // One else-if chain, so a button release and the back key in the same frame turn one page, not
    // two.
    if (released == "DugmeForw") Napred();
    else if (released == "DugmeBack") Nazad();
    else if (e.input().getKeyUp(engine::Key::Back)) Nazad();  // the back key, without the sound
}

}  // namespace game
