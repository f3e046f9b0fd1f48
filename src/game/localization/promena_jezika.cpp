/*
 * Runs the language button and keeps the shown flag and name in step with the stored choice. A
 * release on the button goes from update through DugmeJezik to SledeciJezik, which advances the
 * index, redraws, writes the store and then has the text loader reload. The loader reads the
 * language from the store, so the writing has to come first.
 */
#include "game/localization/promena_jezika.h"

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/frame/sound_service.h"
#include "game/localization/arabic_shaping.h"
#include "game/localization/jezici.h"
#include "game/localization/xml_parser.h"
#include "game/frame/kodovi.h"

namespace game {

namespace {
constexpr int kBrojJezika = static_cast<int>(kJezici.size());
constexpr float kDuzinaZraka = 30;
}  // namespace

void PromenaJezika::describe(engine::Describe<PromenaJezika>& d) {
    MACA_FIELDS(d, IkoniceJezici, ImeJezika, ImenaJezika);
    opisiFontove(d);
    MACA_FIELDS(d, HudCamera, kontrolaZvuka);
    d.field("xmlParser", &PromenaJezika::parser);
    MACA_OPS(d, DugmeJezik, SledeciJezik);
}

// A non-empty override from the scene wins over the built-in name. The fallback is not
// range-checked, so i must be a valid index into kJezici.
std::string PromenaJezika::imeZa(int i) const {
    const auto k = static_cast<std::size_t>(i);
    if (k < ImenaJezika.size() && !ImenaJezika[k].empty()) return ImenaJezika[k];
    return std::string(kJezici[k].ime);
}

// The flag and the name may belong to different entries: an unknown stored key shows no flag
// and the first entry's name.
void PromenaJezika::prikazi(int ikonica, int ime) {
    // An ikonica of -1 equals no index, so it turns every flag off.
    for (int i = 0; i < static_cast<int>(IkoniceJezici.size()); ++i)
        if (IkoniceJezici[i]) IkoniceJezici[i]->setActive(i == ikonica);
    if (!ImeJezika) return;
    ImeJezika->font = ime == static_cast<int>(kIndeksTajlandskog) ? fontovi.tai : fontovi.obican;
    const std::string s = imeZa(ime);
    ImeJezika->text = ime == static_cast<int>(kIndeksArapskog) ? OblikujArapski(s) : s;
}

void PromenaJezika::onEnable() {
    const engine::Store* s = engine().store();
    if (!s) return;
    if (s->hasKey("brojJezika")) indeks = s->getInt("brojJezika");
    // What is shown follows the key in "jezik", while the next press counts on from "brojJezika".
    const auto shown = indeksJezika(s->getString("jezik"));
    prikazi(shown ? static_cast<int>(*shown) : -1, shown ? static_cast<int>(*shown) : 0);
}

void PromenaJezika::SledeciJezik() {
    // A damaged stored index starts the cycle again from the first language.
    indeks = indeks >= 0 && indeks < kBrojJezika - 1 ? indeks + 1 : 0;
    prikazi(indeks, indeks);
    if (engine::Store* s = engine().store()) {
        s->setString("jezik", std::string(kJezici[static_cast<std::size_t>(indeks)].kljuc));
        s->setInt("brojJezika", indeks);
    }
    // A loader set in the scene is preferred; otherwise the engine is searched on each press.
    xmlParser* p = parser ? parser : engine().findComponent<xmlParser>();
    if (p) p->PromeniJezik();
    else log("PromenaJezika: nema xmlParser u sceni");
}

void PromenaJezika::DugmeJezik() {
    if (kontrolaZvuka) kontrolaZvuka->PustiZvuk(zvuk::Klik);
    else engine().send("ZvuciSve", ZvuciSve::Op::PustiZvuk, 0);
    SledeciJezik();
}

void PromenaJezika::update() {
    engine::Engine& e = engine();
    press_.pressed(e, HudCamera, kDuzinaZraka);
    if (press_.released(e, HudCamera, kDuzinaZraka) == "DuggmmeJezik") DugmeJezik();
}

}  // namespace game
