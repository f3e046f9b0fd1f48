// The host and publisher bridges, the ad placements and the reward clip.
#include "game/game.h"
#include "game/services/android_tool.h"
#include "game/services/komunikacija.h"

namespace game {

void registerServices(engine::Engine& e) {
    e.flags().onReset([] { AndroidTool::_single = nullptr; });
    engine::Registry& r = e.registry();
    r.add<Komunikacija>("Komunikacija");
    r.add<AndroidTool>("AndroidTool");
}

}  // namespace game
