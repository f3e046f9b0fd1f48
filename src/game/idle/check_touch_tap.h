#pragma once
// The chest prompt's tap control: every press on it is a tap (TouchCheck, then CheckValue on the
// prompt it belongs to). It acts on the press, not the release, because the player hammers it:
// a finger that slides off between taps still counts.
#include "engine/core/registry.h"

namespace game {

class CheckTouch;

class CheckTouchTap : public engine::Component {
public:
    static constexpr float kDuzinaZraka = 30;  // interface screens' hit-test length

    void awake() override;
    void update() override;

private:
    CheckTouch* panel_ = nullptr;  // the prompt above it
};

}  // namespace game
