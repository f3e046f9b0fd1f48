/*
 * Fills a scene's texts for the language the store names: fonts first, then table strings by map,
 * then Arabic shaping, then the row's places. Ucitaj can run again after a language change, as
 * strings are read afresh from the table and places come from saved ones.
 */
#include "game/localization/loaderi_scena.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/localization/arabic_shaping.h"
#include "game/localization/jezici.h"

namespace game {

void TekstoviIzTabele::Ucitaj() {
    const engine::Store* s = engine().store();
    const std::string kljuc = s ? s->getString("jezik") : std::string();
    for (engine::TextRenderer* t : Tekstovi) fontovi.postavi(t, kljuc);
    TekstoviJezika tabela(engine(), raspored_.porodica, kljuc);
    aset = tabela.putanja();
    // The shorter list sets the limit; a text whose entry is missing keeps its present string.
    const std::size_t n = std::min(Tekstovi.size(), raspored_.mapa.size());
    for (std::size_t k = 0; k < n; ++k)
        if (Tekstovi[k])
            if (auto tekst = tabela.tekst(static_cast<std::size_t>(raspored_.mapa[k])))
                Tekstovi[k]->text = std::move(*tekst);
    if (kljuc == kArapski) SrediArapski();
    poredaj(kljuc == kArapski);
}

// From the places the scene gave, every time: switching languages back and forth never drifts.
void TekstoviIzTabele::poredaj(bool zdesnaNalevo) {
    // Saved on the first run, before anything is mirrored.
    if (sleva_.size() != ZdesnaNalevo.size()) {
        sleva_.clear();
        for (engine::GameObject* o : ZdesnaNalevo) sleva_.push_back(o ? o->transform().localPosition().x : 0.0f);
    }
    for (std::size_t i = 0; i < ZdesnaNalevo.size(); ++i) {
        engine::GameObject* o = ZdesnaNalevo[i];
        if (!o) continue;
        engine::Vec3 p = o->transform().localPosition();
        // Mirroring is about the parent's x = 0: 1.5 becomes -1.5.
        p.x = zdesnaNalevo ? -sleva_[i] : sleva_[i];
        o->transform().setLocalPosition(p);
    }
}

void TekstoviIzTabele::SrediArapski() {
    // With oblikujSve, unmapped texts are shaped again on each load, which leaves lines already in
    // presentation forms unchanged.
    const std::size_t n = raspored_.oblikujSve ? Tekstovi.size() : std::min(Tekstovi.size(), raspored_.mapa.size());
    for (std::size_t k = 0; k < n; ++k)
        if (Tekstovi[k]) Tekstovi[k]->text = OblikujArapski(Tekstovi[k]->text);
}

}  // namespace game
