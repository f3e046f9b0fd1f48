/*
 * Fades the sky and the hazards between neighbouring colours of their lists. PromeniBojuPozadine
 * advances the shared pair of indices and raises one flag for each side; both update methods then
 * blend that pair with their own timers and lower their own flag when done. The hazards may
 * therefore use another duration yet stay on the same step.
 */
#include "game/minigames/catvsspikes/menjanje_boja.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/render.h"

namespace game {

engine::Color mesavina(const std::vector<engine::Color>& boje, int od, int ka, float t) {
    if (boje.empty()) return engine::Color::white();
    auto at = [&](int i) {
        // Indices outside the list take its nearest end, so in a list of 10 the step from 12 to 13
        // simply holds the last colour.
        return boje[static_cast<std::size_t>(std::clamp<int>(i, 0, static_cast<int>(boje.size()) - 1))];
    };
    return engine::Color::lerp(at(od), at(ka), std::clamp(t, 0.0f, 1.0f));
}

void menjanjePozadineKamere::describe(engine::Describe<menjanjePozadineKamere>& d) {
    MACA_FIELDS(d, boja, kamera, t, duration, promeniBoju);
    MACA_OPS(d, PromeniBojuPozadine);
}

void menjanjePozadineKamere::onEnable() {
    brojac = 0;
    brojac1 = 1;
}

// 24 steps over 25 colours: (1→2) … (23→24), then (0→1) and round again.
void menjanjePozadineKamere::PromeniBojuPozadine(int) {
    promeniBoju = true;
    menjanjebojePrepreka = true;
    brojac += 1;
    brojac1 += 1;
    if (brojac == 24) brojac = 0;
    if (brojac1 == 25) brojac1 = 1;
}

void menjanjePozadineKamere::update() {
    if (!promeniBoju) return;
    if (kamera) kamera->backgroundColor = mesavina(boja, brojac, brojac1, t);
    // Painting comes before this test, so the last frame has t at 1 or more, which mesavina holds
    // at 1, and the fade ends exactly on its target.
    if (t < 1) {
        t += engine().time().deltaTime / duration;
    } else {
        t = 0;
        promeniBoju = false;
    }
}

void menjanjePozadinePrepreka::describe(engine::Describe<menjanjePozadinePrepreka>& d) {
    MACA_FIELDS(d, boja, t, duration);
}

void menjanjePozadinePrepreka::start() {
    // Collected once, so hazards tagged or created later are not recoloured.
    engine::Engine& e = engine();
    prepreke = e.findAllWithTag("prepreka");
    gore = e.findAllWithTag("gore");
    dole = e.findAllWithTag("dole");
    ostalo = e.findAllWithTag("ostaleprepreke");
}

void menjanjePozadinePrepreka::update() {
    if (!menjanjePozadineKamere::menjanjebojePrepreka) return;
    const engine::Color c = mesavina(boja, menjanjePozadineKamere::brojac, menjanjePozadineKamere::brojac1, t);
    for (const auto* lista : {&prepreke, &gore, &dole, &ostalo})
        for (engine::GameObject* o : *lista)
            if (o)
                if (auto* r = o->getComponent<engine::Renderer>()) r->material.color = c;
    if (t < 1) {
        t += engine().time().deltaTime / duration;
    } else {
        t = 0;
        menjanjePozadineKamere::menjanjebojePrepreka = false;
    }
}

}  // namespace game
