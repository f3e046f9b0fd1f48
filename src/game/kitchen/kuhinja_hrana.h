#pragma once
// A plate's refill, on each plate beside its first-fill component and disabled while idle.
// Enabling it (the cat does, after a bite from this plate) brings a new food a second later
// with a sparkle and a pling, then it disables itself so that the next bite starts another.
// Leaving the kitchen in that second cancels it: the plate's routines end with the plate.
#include "engine/core/registry.h"

namespace game {

class kuhinjaHrana : public engine::Component {
public:
    int kojaHrana = 0;                     // the food index this refill shows
    engine::GameObject* efekat = nullptr;  // the sparkle shown as the food arrives

    static void describe(engine::Describe<kuhinjaHrana>& d);
    void onEnable() override;

private:
    engine::Routine dopuni();
};

}  // namespace game
