// The piano room's keyboard and the songs room's flag.
#include "game/game.h"

namespace game {

void registerPiano(engine::Registry&) {}

}  // namespace game
