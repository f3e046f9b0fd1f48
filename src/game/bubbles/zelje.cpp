/*
 * Turns the wish configuration into typed wishes and gives each kind the operation name that
 * ThinkBubbles::IspuniZelju sends to "Glavni". Loading goes through ucitajListu, which logs the
 * reason set here and falls back to an empty list. One bad entry rejects the whole list, not just
 * itself.
 */
#include "game/bubbles/zelje.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "game/bubbles/konfiguracija.h"

namespace game {

std::optional<std::vector<ZeljaMacke>> procitajZelje(const std::string& text, std::string* greska) {
    auto fail = [greska](std::string why) -> std::optional<std::vector<ZeljaMacke>> {
        // The caller may pass null when it needs no reason.
        if (greska) *greska = std::move(why);
        return std::nullopt;
    };
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& e) {
        return fail(std::string("not JSON: ") + e.what());
    }
    if (!j.is_object() || !j.contains("zelje") || !j["zelje"].is_array()) return fail("expected {\"zelje\": [...]}");
    std::vector<ZeljaMacke> out;
    for (std::size_t i = 0; i < j["zelje"].size(); ++i) {
        const auto& z = j["zelje"][i];
        // Counted from 1 for the reader: the entry at i = 0 is reported as "wish 1: ".
        const std::string where = "wish " + std::to_string(i + 1) + ": ";
        if (!z.is_object() || !z.contains("zelja") || !z["zelja"].is_string())
            return fail(where + "expected {\"zelja\": ..., \"slika\": ...}");
        const std::string ime = z["zelja"].get<std::string>();
        // Left unset here because each path that reaches push_back assigns it; a new kind needs a
        // branch here and a case in porukaZaZelju.
        Zelja kind;
        if (ime == "igrice") kind = Zelja::Igrice;
        else if (ime == "pesme") kind = Zelja::Pesme;
        else if (ime == "klavir") kind = Zelja::Klavir;
        else return fail(where + "unknown wish \"" + ime + "\" (igrice, pesme or klavir)");
        if (!z.contains("slika") || !z["slika"].is_string() || z["slika"].get<std::string>().empty())
            return fail(where + "\"slika\" must be a picture's path");
        out.push_back({kind, z["slika"].get<std::string>()});
    }
    return out;
}

std::vector<ZeljaMacke> ucitajZelje(engine::Engine& e, const std::string& path) {
    return ucitajListu<ZeljaMacke>(e, path, "zelje", &procitajZelje);
}

const char* porukaZaZelju(Zelja z) {
    switch (z) {
        case Zelja::Igrice: return "UpaliMiniIgriceIzMisli";
        case Zelja::Pesme: return "UpaliCarolsizHowToPlay";
        case Zelja::Klavir: return "UpaliPianoizHowToPlay";
    }
    // Reached only by a value outside the three enumerators.
    return "";
}

}  // namespace game
