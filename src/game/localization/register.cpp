// The text loaders of every scene and the language switch of the settings screen.
#include "game/game.h"

namespace game {

void registerLocalization(engine::Registry&) {}

}  // namespace game
