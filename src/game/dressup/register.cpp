// The dress-up room: glasses and outfits.
#include "game/game.h"

namespace game {

void registerDressUp(engine::Registry&) {}

}  // namespace game
