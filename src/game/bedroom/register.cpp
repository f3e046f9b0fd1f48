// The bedroom's potion count and the floating Z's over the sleeping cat.
#include "game/game.h"

namespace game {

void registerBedroom(engine::Registry&) {}

}  // namespace game
