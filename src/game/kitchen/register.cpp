// The kitchen's plates, their foods and refills, the food belt and the hungry-cat cloud.
#include "game/game.h"

namespace game {

void registerKitchen(engine::Registry&) {}

}  // namespace game
