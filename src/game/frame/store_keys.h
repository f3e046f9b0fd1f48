#pragma once
// How the game keeps things in the store: plain integers, presence keys (only existence
// matters), "da"/"ne" answers, and time stamps as the decimal text of the 64-bit serial form
// of a local date-time.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Store;
}

namespace game {

bool imaKljuc(const engine::Store& s, const std::string& key);  // a presence key exists
void upisiKljuc(engine::Store& s, const std::string& key, const std::string& word = "sad");

enum class DaNe { Da, Ne, Nista };  // "da", "ne", or anything else (missing counts as neither)
DaNe procitajDaNe(const engine::Store& s, const std::string& key);
void upisiDaNe(engine::Store& s, const std::string& key, bool da);

// Writes the instant (microseconds since 1970 UTC) as a time stamp.
void upisiVreme(engine::Store& s, const std::string& key, int64_t unixMicros);
// The instant of a stored time stamp; nullopt when missing or not a number.
std::optional<int64_t> procitajVreme(const engine::Store& s, const std::string& key);

}  // namespace game
