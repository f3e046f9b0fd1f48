#pragma once
// What is inside a gift: each of the play room's gift groups holds the things it may contain as
// its children and shows one of them, drawn afresh every time the group appears; a gift goes
// away again by itself after a while.
#include "engine/core/registry.h"

namespace game {

class Pokloni : public engine::Component {
public:
    // Runs when the group first appears too, so the first showing is drawn like every other.
    void onEnable() override;
};

class UgasiPoklone : public engine::Component {
public:
    float vreme = 3.0f;  // seconds the gift stays
    static void describe(engine::Describe<UgasiPoklone>& d);
    void onEnable() override;
};

}  // namespace game
