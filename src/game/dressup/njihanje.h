#pragma once
// Something hanging on a string sways about its own pivot: its rotation about z swings
// `amplituda` degrees either way of where the scene put it, once every `period` seconds of game
// time, `faza` (0..1 of a swing) out of step with its neighbours.
#include "engine/core/registry.h"

namespace game {

class Njihanje : public engine::Component {
public:
    float amplituda = 10.0f;
    float period = 3.0f;
    float faza = 0.0f;

    static void describe(engine::Describe<Njihanje>& d);
    void awake() override;
    void update() override;

private:
    float osnova_ = 0;  // the rotation the scene gave it
};

}  // namespace game
