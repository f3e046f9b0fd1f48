// The main screen: its buttons and rooms, the settings screens' closing and dimming.
#include "game/game.h"
#include "game/pet/glavni_ekran.h"
#include "game/pet/panel_zatvaranje.h"
#include "game/pet/zatamnjenje_panela.h"

namespace game {

void registerPet(engine::Engine& e) {
    engine::Registry& r = e.registry();
    r.add<glavniEkran>("glavniEkran");
    r.add<ZatvoriPanel>("ZatvoriPanel");
    r.add<ZatamnjenjePanela>("ZatamnjenjePanela");
}

}  // namespace game
