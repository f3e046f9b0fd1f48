#pragma once
// One slot of the food belt, the kitchen's other layout: foods ride past the cat from right to
// left instead of standing on plates, and the belt stands still while a food is in the hand.
// A slot that has left on the left comes back on the right with a fresh copy of its food.
#include "engine/core/registry.h"

namespace game {

class SlotScript : public engine::Component {
public:
    engine::Vec3 Dest{};  // where the slot travels; far to the left, set when it starts

    static constexpr float kKorak = 0.004f;  // per frame, not per second: the belt's own pace
    static constexpr float kKraj = -1.0f;    // past this x the slot goes round again
    static constexpr float kKrug = 6.85f;    // the length of the loop

    static void describe(engine::Describe<SlotScript>& d);
    void start() override;
    void update() override;
};

}  // namespace game
