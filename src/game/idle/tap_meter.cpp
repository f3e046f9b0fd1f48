/*
 * Clamps a value to 0 to 1 and redraws it as the fill's x scale: 0.3 with shownFull 0.6 draws half
 * a bar.
 */
#include "game/idle/tap_meter.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace game {

void TapMeter::describe(engine::Describe<TapMeter>& d) { MACA_FIELDS(d, fill, shownFull); }

void TapMeter::setValue(float v) {
    value_ = std::clamp(v, 0.0f, 1.0f);
    draw();
}

void TapMeter::draw() {
    if (!fill) return;
    // A zero or negative shownFull counts as 1, which keeps the division below defined.
    const float full = shownFull > 0 ? shownFull : 1;
    engine::Vec3 s = fill->transform().localScale();
    s.x = std::clamp(value_ / full, 0.0f, 1.0f);
    fill->transform().setLocalScale(s);
}

}  // namespace game
