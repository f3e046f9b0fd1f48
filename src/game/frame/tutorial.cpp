#include "game/frame/tutorial.h"

#include <limits>

#include "engine/core/engine.h"

namespace game {

void Tutorial::describe(engine::Describe<Tutorial>& d) {
    d.field("Tutorial1", &Tutorial::Tutorial1);
    d.field("Tutorial2", &Tutorial::Tutorial2);
    d.field("Tutorial3", &Tutorial::Tutorial3);
    d.field("HolderPrviMeni", &Tutorial::HolderPrviMeni);
    d.op("Napred", &Tutorial::Napred);
    d.op("Nazad", &Tutorial::Nazad);
}

void Tutorial::onEnable() {
    if (HolderPrviMeni) HolderPrviMeni->setActive(false);
    stranica = 1;
    prikazi();
}

void Tutorial::prikazi() {
    engine::GameObject* pages[3] = {Tutorial1, Tutorial2, Tutorial3};
    for (int i = 0; i < 3; ++i)
        if (pages[i]) pages[i]->setActive(i + 1 == stranica);
}

void Tutorial::zatvori() {
    stranica = 1;
    prikazi();
    if (HolderPrviMeni) HolderPrviMeni->setActive(true);
    gameObject().setActive(false);
}

void Tutorial::Napred() {
    if (stranica >= 3) { zatvori(); return; }
    ++stranica;
    prikazi();
}

void Tutorial::Nazad() {
    if (stranica <= 1) { zatvori(); return; }
    --stranica;
    prikazi();
}

void Tutorial::update() {
    engine::Engine& e = engine();
    const float unlimited = std::numeric_limits<float>::max();
    const std::string pressed = press_.pressed(e, e.mainCamera(), unlimited);
    if (pressed == "DugmeBack" || pressed == "DugmeForw") e.send("ZvuciMaster", "PustiZvuk", 1);
    const std::string released = press_.released(e, e.mainCamera(), unlimited);
    if (released == "DugmeForw") Napred();
    else if (released == "DugmeBack") Nazad();
    else if (e.input().getKeyUp(engine::Key::Back)) Nazad();  // the back key, without the sound
}

}  // namespace game
