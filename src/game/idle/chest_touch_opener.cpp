/*
 * Forwards a message to CheckTouch::Show without an action; any non-zero number asks for the ad.
 */
#include "game/idle/chest_touch_opener.h"

#include "game/idle/check_touch.h"

namespace game {

void ChestTouchOpener::describe(engine::Describe<ChestTouchOpener>& d) { MACA_OPS(d, ShowChestTouch); }

void ChestTouchOpener::ShowChestTouch(int useAd) { CheckTouch::Show(engine(), useAd != 0); }

}  // namespace game
