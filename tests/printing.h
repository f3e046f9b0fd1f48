#pragma once
// How test parameters of the engine's own types read in test names and failure messages.
#include <ostream>

#include "engine/core/math.h"

namespace engine {
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << v.x << "x" << v.y; }
}  // namespace engine
