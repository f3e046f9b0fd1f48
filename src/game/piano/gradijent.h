#pragma once
// A colour gradient given as colours spread evenly from 0 to 1, blended in between. The note
// particles take their colour from a random point of it.
#include <vector>

#include "engine/core/math.h"

namespace game {

// An empty gradient is white (the particle art is white, so it shows as drawn).
engine::Color bojaGradijenta(const std::vector<engine::Color>& boje, float t);

}  // namespace game
