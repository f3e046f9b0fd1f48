/*
 * Reads one JSON file into a Linkovi, key by key. Whatever goes wrong leaves the field concerned
 * empty, so a caller tests only for an empty string.
 */
#include "game/screens/linkovi.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "platform/link_opener.h"

namespace game {

Linkovi ucitajLinkove(engine::Engine& e, const std::string& path) {
    Linkovi l;
    const auto text = e.resources().readText(path);
    if (!text) {
        e.log().write("linkovi: " + path + " nije nadjen; bez spoljnih strana");
        return l;
    }
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(*text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& ex) {
        e.log().write("linkovi: " + path + ": not JSON: " + ex.what() + "; bez spoljnih strana");
        return l;
    }
    auto take = [&](const char* key, std::string& out) {
        // A root that is a list, say, parses without an error but has no keys; take then returns
        // without a log line.
        if (!j.is_object() || !j.contains(key)) return;
        if (!j[key].is_string()) {
            e.log().write("linkovi: " + path + ": \"" + key + "\" must be a text");
            return;
        }
        const std::string a = j[key].get<std::string>();
        if (a.empty()) return;
        // Checked before the address is stored, so a refused one leaves its field empty, just as a
        // missing key does.
        if (!platform::LinkOpener::allowed(a)) {
            e.log().write("linkovi: " + path + ": \"" + key + "\" is not an https or mailto address: " + a);
            return;
        }
        out = a;
    };
    take("rate", l.rate);
    take("moreGames", l.moreGames);
    take("privacy", l.privacy);
    take("like", l.like);
    take("follow", l.follow);
    take("mail", l.mail);
    return l;
}

}  // namespace game
