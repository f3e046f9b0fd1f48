// What the cat does on her own when left alone, and the tap-quickly chest prompt.
#include "game/game.h"
#include "game/idle/check_touch.h"
#include "game/idle/check_touch_tap.h"
#include "game/idle/chest_touch_opener.h"
#include "game/idle/random_terror.h"
#include "game/idle/tap_meter.h"

namespace game {

void registerIdle(engine::Engine& e) {
    // The panel of an earlier launch is gone with that launch's objects.
    e.flags().onReset([] { CheckTouch::Instance = nullptr; });
    engine::Registry& r = e.registry();
    r.add<RandomTerror>("RandomTerror");
    r.add<CheckTouch>("CheckTouch");
    r.add<CheckTouchTap>("CheckTouchTap");
    r.add<TapMeter>("TapMeter");
    r.add<ChestTouchOpener>("ChestTouchOpener");
}

}  // namespace game
