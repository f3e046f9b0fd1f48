/*
 * Recomputes the angle each frame from game time and the rotation read once in awake, so errors
 * never add up.
 */
#include "game/dressup/njihanje.h"

#include <cmath>
#include <numbers>

#include "engine/core/engine.h"

namespace game {

void Njihanje::describe(engine::Describe<Njihanje>& d) { MACA_FIELDS(d, amplituda, period, faza); }

void Njihanje::awake() { osnova_ = transform().localEulerAngles().z; }

void Njihanje::update() {
    // A period of zero or less stops the swing and avoids the division.
    if (period <= 0) return;
    const double t = engine().time().time / period + faza;
    engine::Vec3 r = transform().localEulerAngles();
    r.z = osnova_ + amplituda * static_cast<float>(std::sin(2.0 * std::numbers::pi * t));
    transform().setLocalEulerAngles(r);
}

}  // namespace game
