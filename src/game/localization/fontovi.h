#pragma once
// The standard and the Thai-capable font every loader holds. A text's font is one family name
// handed to the text renderer; "" leaves the renderer's own list, which starts with a Latin,
// Greek and Cyrillic font. A font's material of other engines has no counterpart here: a text's
// colour stays the scene's.
#include <string>
#include <string_view>

#include "engine/core/registry.h"
#include "engine/core/render.h"

namespace game {

struct FontoviTeksta {
    std::string obican;
    std::string tai = "Noto Sans Thai";

    // Thai before the string is set, the standard font for every other language.
    void postavi(engine::TextRenderer* t, std::string_view kljucJezika) const;
    const std::string& za(std::string_view kljucJezika) const;
};

// The two font fields of a component whose fonts live in `fontovi`.
template <class C>
void opisiFontove(engine::Describe<C>& d, const char* obican = "ObicanFont", const char* tai = "taiFont") {
    d.custom(obican, "text", [](C& c, const engine::json& j, engine::LoadContext& ctx) {
        engine::FieldCodec<std::string>::assign(c.fontovi.obican, j, ctx);
    });
    d.custom(tai, "text", [](C& c, const engine::json& j, engine::LoadContext& ctx) {
        engine::FieldCodec<std::string>::assign(c.fontovi.tai, j, ctx);
    });
}

}  // namespace game
