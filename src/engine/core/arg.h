#pragma once
// The one argument a named message may carry.
#include <string>
#include <variant>

#include "engine/core/math.h"

namespace engine {

class GameObject;

using Arg = std::variant<std::monostate, int, float, std::string, Vec3, GameObject*>;

enum class ArgKind { None, Int, Float, Text, Vector, Object };

inline ArgKind kindOf(const Arg& a) { return static_cast<ArgKind>(a.index()); }
const char* argKindName(ArgKind k);

}  // namespace engine
