/*
 * Looks up entries in one language's table and falls back to the English one by position. The
 * constructor loads the language's own table, while the English one is loaded only when a lookup
 * first needs it. Text lookups choose their table through izvorZa, which also logs gaps; scale
 * lookups make the same choice without that log.
 */
#include "game/localization/tekstovi_jezika.h"

#include "engine/core/engine.h"
#include "game/localization/jezici.h"

namespace game {

// For kMiniIgre a key K gives "MiniGames/KInterfejs".
std::string PorodicaTabela::putanja(std::string_view kljuc) const {
    std::string p;
    p.reserve(prefiks.size() + kljuc.size() + sufiks.size());
    p.append(prefiks).append(kljuc).append(sufiks);
    return p;
}

TekstoviJezika::TekstoviJezika(engine::Engine& e, PorodicaTabela porodica, std::string_view kljuc)
    : engine_(e), porodica_(porodica), putanja_(porodica.putanja(kljuc)) {
    std::string greska;
    tabela_ = TabelaTekstova::ucitaj(e.resources(), putanja_, &greska);
    if (!tabela_) engine_.log().warn("Tabela " + putanja_ + ": " + greska + "; tekstovi se uzimaju iz engleske");
}

const TabelaTekstova* TekstoviJezika::engleska() {
    if (!englesku_trazio_) {
        // Set before loading, so a failed attempt is neither repeated nor logged again on later
        // lookups.
        englesku_trazio_ = true;
        const std::string p = porodica_.putanja(kEngleskiJezik);
        if (p == putanja_) return nullptr;  // English itself is what is missing
        std::string greska;
        engleska_ = TabelaTekstova::ucitaj(engine_.resources(), p, &greska);
        if (!engleska_) engine_.log().warn("Tabela " + p + ": " + greska);
    }
    return engleska_ ? &*engleska_ : nullptr;
}

const TabelaTekstova* TekstoviJezika::izvorZa(std::size_t pozicija) {
    // The pointer refers to a member, so it is good only while this object lives.
    if (tabela_ && pozicija < tabela_->broj()) return &*tabela_;
    const TabelaTekstova* e = engleska();
    const bool engleskaIma = e && pozicija < e->broj();
    // A missing file was reported once already; a short table is reported per position.
    if (tabela_)
        engine_.log().warn("Tabela " + putanja_ + " nema unos " + std::to_string(pozicija) +
                           (engleskaIma ? "; uzet engleski" : "; nema ga ni engleska, tekst ostaje kakav je"));
    else if (!engleskaIma)
        engine_.log().warn("Ni engleska tabela za " + putanja_ + " nema unos " + std::to_string(pozicija) +
                           "; tekst ostaje kakav je");
    return engleskaIma ? e : nullptr;
}

std::optional<std::string> TekstoviJezika::tekst(std::size_t pozicija) {
    const TabelaTekstova* t = izvorZa(pozicija);
    return t ? t->tekst(pozicija) : std::nullopt;
}

std::optional<float> TekstoviJezika::velicina(std::size_t pozicija) {
    // Chosen here rather than through izvorZa, which would log the same missing position again
    // after tekst. An entry that exists but has no scale gives nothing, even if the English entry
    // has one.
    const bool svoj = tabela_ && pozicija < tabela_->broj();
    const TabelaTekstova* t = svoj ? &*tabela_ : engleska();
    if (!t || pozicija >= t->broj()) return std::nullopt;
    const std::optional<float> v = t->velicina(pozicija);
    if (!v)
        engine_.log().warn("Tabela " + (svoj ? putanja_ : porodica_.putanja(kEngleskiJezik)) + ": unos " +
                           std::to_string(pozicija) + " nema velicinu u prvom atributu (broj od 0.01 do 10)");
    return v;
}

std::string uJedanRed(std::string s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Only the '\r' of a Windows break is dropped, and its '\n' then becomes the space:
        // "a\r\nb" gives "a b". A lone '\r' is kept.
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
        out += s[i] == '\n' ? ' ' : s[i];
    }
    return out;
}

}  // namespace game
