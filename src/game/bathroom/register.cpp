// The bathroom: sponge, foam, soap bubbles, the shower and the tap.
#include "game/game.h"

namespace game {

void registerBathroom(engine::Registry&) {}

}  // namespace game
