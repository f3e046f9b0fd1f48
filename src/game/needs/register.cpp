// The five needs over real time, and what leaving the game plans from them.
#include "game/game.h"
#include "game/needs/kontrola_energija.h"

namespace game {

void registerNeeds(engine::Engine& e) { e.registry().add<KontrolaEnergija>("KontrolaEnergija"); }

}  // namespace game
