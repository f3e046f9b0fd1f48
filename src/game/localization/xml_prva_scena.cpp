/*
 * Fills the first scene's texts in the stored language. Ucitaj sets the fonts, fills two fixed
 * texts and the list from the scene, then shapes the result for Arabic. The shortcut in update
 * stores the new key before calling Ucitaj, which reads it back. VratiMiTekst2 hands out single
 * strings without touching the scene's texts.
 */
#include "game/localization/xml_prva_scena.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/localization/arabic_shaping.h"
#include "game/localization/jezici.h"
#include "game/localization/precice_jezika.h"
#include "game/localization/tekstovi_jezika.h"

namespace game {

void xmlPrvaScena::describe(engine::Describe<xmlPrvaScena>& d) {
    MACA_FIELDS(d, TextMic, TextContinue, otherTexts, indexes);
    opisiFontove(d);
    MACA_OPS(d, Ucitaj);
}

// Built anew on each call, and may hold null pointers for texts the scene left unset.
std::vector<engine::TextRenderer*> xmlPrvaScena::sviTekstovi() const {
    std::vector<engine::TextRenderer*> svi{TextMic, TextContinue};
    svi.insert(svi.end(), otherTexts.begin(), otherTexts.end());
    return svi;
}

void xmlPrvaScena::Ucitaj() {
    const engine::Store* s = engine().store();
    std::string kljuc = s ? s->getString("jezik") : std::string();
    if (kljuc.empty()) kljuc = kEngleskiJezik;  // no language chosen yet is English, silently
    for (engine::TextRenderer* t : sviTekstovi()) fontovi.postavi(t, kljuc);

    TekstoviJezika tabela(engine(), kInterfejsPrveScene, kljuc);
    aset = tabela.putanja();
    auto popuni = [&](engine::TextRenderer* t, int pozicija, bool saVelicinom) {
        // A negative position means no entry; it must be caught before the cast, which would make
        // it a huge index.
        if (!t || pozicija < 0) return;
        const auto p = static_cast<std::size_t>(pozicija);
        if (auto tekst = tabela.tekst(p)) t->text = std::move(*tekst);
        if (saVelicinom)
            if (auto v = tabela.velicina(p)) t->transform().setLocalScale({*v, *v, *v});
    };
    // These two take their scale from the table, while otherTexts keep the one the scene gave
    // them.
    popuni(TextMic, 100, true);
    popuni(TextContinue, 225, true);
    // otherTexts and indexes are paired by place, so surplus items in the longer list are not
    // filled.
    const std::size_t n = std::min(otherTexts.size(), indexes.size());
    for (std::size_t i = 0; i < n; ++i) popuni(otherTexts[i], indexes[i], false);

    if (kljuc == kArapski)
        for (engine::TextRenderer* t : sviTekstovi())
            if (t) t->text = OblikujArapski(t->text);
}

// Positions here count in the main interface table, not in the first-scene table Ucitaj uses, so
// the same number means a different entry. A negative position or a missing entry gives an empty
// string.
std::string xmlPrvaScena::VratiMiTekst2(int pozicija) {
    const engine::Store* s = engine().store();
    std::string kljuc = s ? s->getString("jezik") : std::string();
    if (kljuc.empty()) kljuc = kEngleskiJezik;
    if (pozicija < 0) return {};
    TekstoviJezika tabela(engine(), kGlavniInterfejs, kljuc);
    std::string tekst = tabela.tekst(static_cast<std::size_t>(pozicija)).value_or(std::string());
    return kljuc == kArapski ? OblikujArapski(tekst) : tekst;
}

// Shapes while the line breaks are still in place and joins the lines afterwards.
std::string xmlPrvaScena::OblikujISpoji(const std::string& s) { return uJedanRed(OblikujArapski(s)); }

void xmlPrvaScena::update() {
    engine::Store* s = engine().store();
    if (!s) return;
    // The false turns off the X key, so this scene only steps forward.
    if (auto sledeci = jezikSaTastature(engine().input(), s->getString("jezik"), false)) {
        s->setString("jezik", std::string(*sledeci));
        Ucitaj();
    }
}

}  // namespace game
