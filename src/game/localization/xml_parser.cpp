/*
 * Fills the main scene's texts from the main interface table of the stored language. Switching the
 * component on, a shortcut key or the settings button leads to PromeniJezik, which takes no
 * argument and reads the key from the store. Whoever changes the language must therefore store it
 * before calling. Text k is paired with entry brojkeZaTekstove[k].
 */
#include "game/localization/xml_parser.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/localization/arabic_shaping.h"
#include "game/localization/jezici.h"
#include "game/localization/precice_jezika.h"
#include "game/localization/tekstovi_jezika.h"

namespace game {

void xmlParser::describe(engine::Describe<xmlParser>& d) {
    MACA_FIELDS(d, Tekstovi);
    opisiFontove(d);
    MACA_OPS(d, PromeniJezik, PromeniFontZaTai, VartiObicanFont, SrediArapskiObicni);
}

std::string xmlParser::kljuc() const {
    const engine::Store* s = engine().store();
    // Before the first scene has chosen a language there is none stored: that is English.
    const std::string k = s ? s->getString("jezik") : std::string();
    return k.empty() ? std::string(kEngleskiJezik) : k;
}

void xmlParser::naFont(const std::string& font) {
    // The scene's list may be shorter or longer than the map; only the part both cover is touched.
    const std::size_t n = std::min(Tekstovi.size(), brojkeZaTekstove.size());
    for (std::size_t k = 0; k < n; ++k)
        if (Tekstovi[k]) Tekstovi[k]->font = font;
}

void xmlParser::PromeniFontZaTai() { naFont(fontovi.tai); }
void xmlParser::VartiObicanFont() { naFont(fontovi.obican); }

void xmlParser::SrediArapskiObicni() {
    const std::size_t n = std::min(Tekstovi.size(), brojkeZaTekstove.size());
    for (std::size_t k = 0; k < n; ++k)
        if (Tekstovi[k]) Tekstovi[k]->text = OblikujArapski(Tekstovi[k]->text);
}

void xmlParser::PromeniJezik() {
    const std::string k = kljuc();
    TekstoviJezika tabela(engine(), kGlavniInterfejs, k);
    aset = tabela.putanja();
    // The standard font is set explicitly, or texts would keep the Thai font after leaving Thai.
    if (k == kTajlandski) PromeniFontZaTai();
    else VartiObicanFont();
    const std::size_t n = std::min(Tekstovi.size(), brojkeZaTekstove.size());
    for (std::size_t i = 0; i < n; ++i) {
        engine::TextRenderer* t = Tekstovi[i];
        if (!t) continue;
        const auto pozicija = static_cast<std::size_t>(brojkeZaTekstove[i]);
        // Text 0 takes entry 19, and entry 64 serves texts 60 and 61. If neither table has the
        // entry, the text stays as it was.
        if (auto s = tabela.tekst(pozicija)) t->text = std::move(*s);
        // The table's scale replaces whatever the scene gave the object.
        if (auto v = tabela.velicina(pozicija)) t->transform().setLocalScale({*v, *v, *v});
    }
    // Shaping works on the strings already in the objects, so it has to follow the filling.
    if (k == kArapski) SrediArapskiObicni();
}

// Reads the table from its resource again and leaves the scene's texts alone; empty when English
// lacks the entry too.
std::string xmlParser::VratiTekst() {
    TekstoviJezika tabela(engine(), kGlavniInterfejs, kljuc());
    return tabela.tekst(59).value_or(std::string());
}

void xmlParser::update() {
    engine::Store* s = engine().store();
    if (!s) return;
    if (auto sledeci = jezikSaTastature(engine().input(), s->getString("jezik"), true)) {
        // Stored first because PromeniJezik takes the language from the store.
        s->setString("jezik", std::string(*sledeci));
        PromeniJezik();
    }
}

}  // namespace game
