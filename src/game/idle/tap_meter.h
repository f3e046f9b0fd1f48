#pragma once
// A horizontal meter from 0 to 1: its fill object is stretched along x from its left edge (the
// fill sprite's pivot sits on that edge), so the bar grows to the right as the value rises.
#include "engine/core/registry.h"

namespace game {

class TapMeter : public engine::Component {
public:
    engine::GameObject* fill = nullptr;
    // The value drawn as a full bar. The chest opens at 0.6, so its meter is full there and the
    // player sees the goal rather than a bar that stops at 60 %.
    float shownFull = 1;

    static void describe(engine::Describe<TapMeter>& d);
    void awake() override { draw(); }

    float value() const { return value_; }
    // Kept within 0 … 1.
    void setValue(float v);

private:
    void draw();
    float value_ = 0;
};

}  // namespace game
