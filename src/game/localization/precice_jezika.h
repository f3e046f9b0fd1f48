#pragma once
// Development keys for trying the tables: Z steps forward and X back through the languages in
// the order the tables were written, wrapping at both ends.
#include <optional>
#include <string_view>

#include "engine/core/input.h"

namespace game {

// The key after (or before) `trenutni`; a key that is none of the nineteen counts as standing
// just before the first.
std::string_view susedniJezik(std::string_view trenutni, bool napred);

// The language the keys pressed this frame ask for, or nothing. `saNazad` lets X step back.
std::optional<std::string_view> jezikSaTastature(const engine::Input& in, std::string_view trenutni, bool saNazad);

}  // namespace game
