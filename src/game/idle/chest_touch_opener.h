#pragma once
// Opens the chest prompt on a named message, as the publisher bridge will when the host asks:
// "ShowChestTouch" 1 with an ad event at the end, 0 without. Lets scripts and screenshots reach
// the prompt before the bridge exists.
#include "engine/core/registry.h"

namespace game {

class ChestTouchOpener : public engine::Component {
public:
    static void describe(engine::Describe<ChestTouchOpener>& d);
    void ShowChestTouch(int useAd);
};

}  // namespace game
