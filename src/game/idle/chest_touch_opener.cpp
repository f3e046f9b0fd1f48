#include "game/idle/chest_touch_opener.h"

#include "game/idle/check_touch.h"

namespace game {

void ChestTouchOpener::describe(engine::Describe<ChestTouchOpener>& d) {
    d.op("ShowChestTouch", &ChestTouchOpener::ShowChestTouch);
}

void ChestTouchOpener::ShowChestTouch(int useAd) { CheckTouch::Show(engine(), useAd != 0); }

}  // namespace game
