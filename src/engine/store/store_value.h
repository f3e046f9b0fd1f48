#pragma once
// What one key of the store holds: an int, a float or a text, never more than one at a time.
#include <string>
#include <variant>

namespace engine {

using StoreValue = std::variant<int, float, std::string>;

// The number kept in the file's `type` column; the order of StoreValue's alternatives plus one,
// so that 0 never means a value.
enum class StoreType : int { Int = 1, Float = 2, String = 3 };

inline StoreType storeTypeOf(const StoreValue& value) { return static_cast<StoreType>(value.index() + 1); }

}  // namespace engine
