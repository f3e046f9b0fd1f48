// The thought bubbles over the cat: promotions and the native ad.
#include "game/game.h"

namespace game {

void registerBubbles(engine::Registry&) {}

}  // namespace game
