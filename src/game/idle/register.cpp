// What the cat does on her own when left alone, and the tap-quickly chest prompt.
#include "game/game.h"

namespace game {

void registerIdle(engine::Registry&) {}

}  // namespace game
