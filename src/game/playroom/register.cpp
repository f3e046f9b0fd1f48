// The play room's reward chest and gifts.
#include "game/game.h"

namespace game {

void registerPlayRoom(engine::Registry&) {}

}  // namespace game
