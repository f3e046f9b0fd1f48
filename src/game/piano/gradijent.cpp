/*
 * Scales t to the gaps between colours and blends the two neighbours.
 */
#include "game/piano/gradijent.h"

#include <algorithm>
#include <cmath>

namespace game {

engine::Color bojaGradijenta(const std::vector<engine::Color>& boje, float t) {
    if (boje.empty()) return engine::Color::white();
    if (boje.size() == 1) return boje.front();
    const float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(boje.size() - 1);
    // With three colours, t = 1 gives x = 2; capping i at 1 keeps boje[i + 1] in range.
    const std::size_t i = std::min(static_cast<std::size_t>(std::floor(x)), boje.size() - 2);
    return engine::Color::lerp(boje[i], boje[i + 1], x - static_cast<float>(i));
}

}  // namespace game
