/*
 * Parses and checks the list of promoted apps and converts between an app's index and its button
 * name. Checking is all or nothing: the first bad entry rejects the whole list, and its reason
 * reaches the log through ucitajListu. Buttons count from 1, the list from 0.
 */
#include "game/bubbles/promocije.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "game/bubbles/konfiguracija.h"

namespace game {

namespace {
const std::string kDugme = "PromoDugme";
}

std::optional<std::vector<Promocija>> procitajPromocije(const std::string& text, std::string* greska) {
    auto fail = [greska](std::string why) -> std::optional<std::vector<Promocija>> {
        if (greska) *greska = std::move(why);
        return std::nullopt;
    };
    nlohmann::json j;
    try {
        // Exceptions stay on so the catch below can report where parsing failed; comments in the
        // file are accepted.
        j = nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& e) {
        return fail(std::string("not JSON: ") + e.what());
    }
    if (!j.is_object() || !j.contains("aplikacije") || !j["aplikacije"].is_array())
        return fail("expected {\"aplikacije\": [...]}");
    std::vector<Promocija> out;
    for (std::size_t i = 0; i < j["aplikacije"].size(); ++i) {
        const auto& a = j["aplikacije"][i];
        const std::string where = "app " + std::to_string(i + 1) + ": ";
        if (!a.is_object()) return fail(where + "expected {\"paket\": ..., \"adresa\": ...}");
        // The contains test comes first because reading a missing key of a const object with [] is
        // not allowed.
        if (!a.contains("paket") || !a["paket"].is_string() || a["paket"].get<std::string>().empty())
            return fail(where + "\"paket\" must be a package name");
        if (!a.contains("adresa") || !a["adresa"].is_string()) return fail(where + "\"adresa\" must be a text");
        out.push_back({a["paket"].get<std::string>(), a["adresa"].get<std::string>()});
    }
    return out;
}

std::vector<Promocija> ucitajPromocije(engine::Engine& e, const std::string& path) {
    return ucitajListu<Promocija>(e, path, "promocije", &procitajPromocije);
}

std::string dugmePromocije(int n) { return kDugme + std::to_string(n); }

int promocijaZaDugme(const std::string& name) {
    if (name.size() <= kDugme.size() || name.compare(0, kDugme.size(), kDugme) != 0) return -1;
    int n = 0;
    const char* first = name.data() + kDugme.size();
    const char* last = name.data() + name.size();
    auto [end, err] = std::from_chars(first, last, n);
    // "PromoDugme4" gives 3; "PromoDugme4a" stops short of the end, "PromoDugme0" is below 1 and
    // an overflowing number sets err, so all three give -1.
    return err == std::errc() && end == last && n >= 1 ? n - 1 : -1;
}

}  // namespace game
