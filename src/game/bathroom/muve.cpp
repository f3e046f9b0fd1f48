/*
 * Sets the flies, their buzz and the stink lines from the stored cleanliness, then fades the stink
 * on request. Enabling the object schedules Podesi, which chooses the dirty or the clean look;
 * later messages start or stop the fade, empty the swarm or hide the object. update does the
 * fading, and only while smanji is set.
 */
#include "game/bathroom/muve.h"

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/bathroom/roj_muva.h"
#include "game/frame/sound_service.h"

namespace game {

namespace {
constexpr int kZujanje = 14;  // the flies' loop in the sound service
}

void Muve::describe(engine::Describe<Muve>& d) {
    MACA_FIELDS(d, stroka, muve);
    MACA_OPS(d, Podesi, SmanjiStroku, StaniSmanjiStroku, SmanjiMuve, UgasiMuve);
}

void Muve::onEnable() {
    if (!stroka.empty() && stroka.front()) boja_ = stroka.front()->color;
    invoke("Podesi", 0.1);
}

void Muve::Podesi() {
    smanji = false;
    engine::Store* s = engine().store();
    // Without a store the value counts as 0, so she is dirty; 49 is dirty too, 50 is clean.
    const bool prljava = (s ? s->getInt("EnergijaKupatilo") : 0) < 50;
    if (prljava) engine().send("ZvuciSve", ZvuciSve::Op::PustiLoop, kZujanje);
    oboji({boja_.r, boja_.g, boja_.b, prljava ? 1.0f : 0.0f});
    brojac = 0;
    if (muve) {
        muve->brzina = prljava ? 2.0f : 0.0f;
        muve->zivot = prljava ? 5.0f : 0.0f;
    }
}

void Muve::SmanjiStroku() {
    brojac = 0;
    smanji = true;
}

void Muve::StaniSmanjiStroku() { smanji = false; }

void Muve::SmanjiMuve() {
    if (muve) {
        muve->brzina = 0;
        muve->zivot = 0;
    }
    invoke("ZaustaviZujanje", 5, [this] { engine().send("ZvuciSve", ZvuciSve::Op::ZaustaviLoop, kZujanje); });
}

void Muve::UgasiMuve() {
    smanji = false;
    gameObject().setActive(false);
}

void Muve::update() {
    if (!smanji) return;
    // Uninterrupted, a fade ends after three seconds.
    brojac += engine().time().deltaTime / 3;
    if (brojac > 0 && brojac <= 1) {
        // Scrubbing restarts the fade every frame, so the lines thin a little with each frame of it.
        engine::Color bez = boja_;
        bez.a = 0;
        // oboji stores the blend back in boja_, so each frame starts from an already thinned
        // colour and the fade outruns a straight line: alpha 0.5 at brojac 0.5 becomes 0.25.
        oboji(engine::Color::lerp(boja_, bez, brojac));
    }
    if (brojac > 1) smanji = false;
}

void Muve::oboji(engine::Color c) {
    boja_ = c;
    for (auto* r : stroka)
        if (r) r->color = c;
}

}  // namespace game
