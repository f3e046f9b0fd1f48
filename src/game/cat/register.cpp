// The cat herself: her touch reactions and the entry point other rooms use to ask for one.
#include "game/game.h"

namespace game {

void registerCat(engine::Registry&) {}

}  // namespace game
