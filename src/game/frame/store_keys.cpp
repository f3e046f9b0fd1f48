/*
 * Thin helpers that turn presence marks, yes/no answers and time stamps into store strings and
 * back, so that readers and writers agree on the text used.
 */
#include "game/frame/store_keys.h"

#include "engine/store/store.h"
#include "platform/local_time.h"

namespace game {

bool imaKljuc(const engine::Store& s, const std::string& key) { return s.hasKey(key); }

void upisiKljuc(engine::Store& s, const std::string& key, const std::string& word) { s.setString(key, word); }

DaNe procitajDaNe(const engine::Store& s, const std::string& key) {
    const std::string v = s.getString(key);
    // The match is exact: "Da" or an empty string gives Nista, not an answer.
    if (v == "da") return DaNe::Da;
    if (v == "ne") return DaNe::Ne;
    return DaNe::Nista;
}

void upisiDaNe(engine::Store& s, const std::string& key, bool da) { s.setString(key, da ? "da" : "ne"); }

void upisiVreme(engine::Store& s, const std::string& key, int64_t unixMicros) {
    s.setString(key, platform::serialText(unixMicros));
}

std::optional<int64_t> procitajVreme(const engine::Store& s, const std::string& key) {
    // A missing key returns early, so its text never reaches the parser.
    if (!s.hasKey(key)) return std::nullopt;
    return platform::parseSerialText(s.getString(key));
}

}  // namespace game
