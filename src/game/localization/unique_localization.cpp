/*
 * Fills the texts listed in the scene from the first-scene interface table and scales each one
 * relative to its own original size. ChangeLanguage stores the key, records the original scales on
 * its first run, then sets font, text and scale entry by entry. ChangeLanguageByIndex ends in the
 * same path, while VratiVelicinu only reads a scale and touches no object.
 */
#include "game/localization/unique_localization.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/localization/arabic_shaping.h"
#include "game/localization/jezici.h"
#include "game/localization/tekstovi_jezika.h"

namespace engine {

void FieldCodec<game::Texts>::assign(game::Texts& v, const json& j, LoadContext& ctx) {
    if (!j.is_object()) ctx.fail("expected an entry { \"textTransform\": \"/Path\", \"xmlIndex\": n, ... }");
    // Starts from the defaults, so a key left out of the entry does not keep an earlier value.
    v = {};
    for (auto& [k, x] : j.items()) {
        if (k == "description") FieldCodec<std::string>::assign(v.description, x, ctx);
        else if (k == "textTransform") FieldCodec<GameObject*>::assign(v.textTransform, x, ctx);
        else if (k == "xmlIndex") FieldCodec<int>::assign(v.xmlIndex, x, ctx);
        else if (k == "textScale") FieldCodec<float>::assign(v.textScale, x, ctx);
        else if (k == "basicScale") FieldCodec<Vec3>::assign(v.basicScale, x, ctx);
        else if (k == "basicPos") FieldCodec<Vec3>::assign(v.basicPos, x, ctx);
        else ctx.fail("unknown key \"" + k + "\" in a text entry");
    }
}

}  // namespace engine

namespace game {

namespace {
// The how-to-play lines: written with breaks for the editor, shown as one flowing line.
constexpr std::size_t kPrviSpojeni = 104, kPoslednjiSpojeni = 111;
}  // namespace

void uniqueLocalization::describe(engine::Describe<uniqueLocalization>& d) {
    MACA_FIELDS(d, texts, basicPosAndScalesSet);
    opisiFontove(d, "StandardFont", "thaiFont");
    MACA_OPS(d, ChangeLanguage, ChangeLanguageByIndex);
}

void uniqueLocalization::ChangeLanguage(const std::string& kljuc) {
    // Both keys are written because they have different readers: VratiVelicinu uses "language",
    // the scene loaders use "jezik".
    if (engine::Store* s = engine().store()) {
        s->setString("language", kljuc);
        s->setString("jezik", kljuc);
    }
    TekstoviJezika tabela(engine(), kInterfejsPrveScene, kljuc);
    aset = tabela.putanja();
    // All entries are measured before any is scaled, so an object listed twice is not measured
    // after its first scaling.
    for (Texts& t : texts) {
        if (!t.textTransform) continue;
        t.basicPos = t.textTransform->transform().localPosition();
        // The scale is recorded only once, or the factors would pile up: a scale of 2 with an
        // entry of 0.8 gives 1.6, and measuring that again would give 1.28. If the scene sets
        // basicPosAndScalesSet, its own basicScale values are used.
        if (!basicPosAndScalesSet) t.basicScale = t.textTransform->transform().localScale();
    }
    basicPosAndScalesSet = true;
    for (Texts& t : texts) {
        // A negative xmlIndex leaves the object's font, text and scale alone.
        if (!t.textTransform || t.xmlIndex < 0) continue;
        auto* r = t.textTransform->getComponent<engine::TextRenderer>();
        fontovi.postavi(r, kljuc);
        const auto p = static_cast<std::size_t>(t.xmlIndex);
        if (auto tekst = tabela.tekst(p); tekst && r) {
            if (p >= kPrviSpojeni && p <= kPoslednjiSpojeni) *tekst = uJedanRed(std::move(*tekst));
            r->text = std::move(*tekst);
        }
        // Without a scale the factor is 1, which returns the text to its recorded size.
        t.textScale = tabela.velicina(p).value_or(1.0f);
        const engine::Vec3 b = t.basicScale;
        t.textTransform->transform().setLocalScale({b.x * t.textScale, b.y * t.textScale, b.z * t.textScale});
        if (r && kljuc == kArapski) r->text = OblikujArapski(r->text);
    }
}

// An index outside the list is logged and nothing is stored, so the previous language stays.
void uniqueLocalization::ChangeLanguageByIndex(int indeks) {
    if (indeks < 0 || indeks >= static_cast<int>(kJezici.size())) {
        log("uniqueLocalization: nema jezika " + std::to_string(indeks));
        return;
    }
    if (engine::Store* s = engine().store()) s->setInt("setovan_indeks_jezik_a", indeks);
    ChangeLanguage(std::string(kJezici[static_cast<std::size_t>(indeks)].kljuc));
}

// Loads the table anew on each call, so it is costly to call every frame.
float uniqueLocalization::VratiVelicinu(int pozicija) {
    const engine::Store* s = engine().store();
    const std::string kljuc = s ? s->getString("language", std::string(kEngleskiJezik)) : std::string(kEngleskiJezik);
    if (pozicija < 0) return 1.0f;
    TekstoviJezika tabela(engine(), kInterfejsPrveScene, kljuc);
    return tabela.velicina(static_cast<std::size_t>(pozicija)).value_or(1.0f);
}

}  // namespace game
