/*
 * Runs one listening cycle for as long as its object is active. onEnable() asks the microphone
 * script to check for a voice, and ProverioSlushanje() takes the result: a voice starts a
 * recording, silence starts dosada(). Pushtam() then starts the repeat, during which Prica lets
 * update() move the mouth from the sound's spectrum. Both routines finish by hiding the object,
 * and onDisable() returns the cat to idle however the cycle ended.
 */
#include "game/talking/slusanje_ismaranje.h"

#include <algorithm>

#include "engine/core/animation.h"
#include "engine/core/animation_animator.h"
#include "engine/core/audio_system.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/frame/shared_flags.h"
#include "game/frame/store_keys.h"
#include "game/talking/mic_control_c.h"
#include "game/frame/kodovi.h"
#include "game/frame/sound_service.h"

namespace game {

namespace {
using F = KontrolaMackeFlags;
constexpr const char* kPonavlja = "Ponavlja";
constexpr const char* kDosada = "Dosada";
}  // namespace

void slusanjeIsmaranje::describe(engine::Describe<slusanjeIsmaranje>& d) {
    MACA_FIELDS(d, KuhinjaDugme, KupatiloDugme, SpavanjeZ, Muve, OblacicGladnaMacka, Udaranje, MackaAnimator,
                MikrofonSkripta, OtvaranjeUsta);
    MACA_OPS(d, PrekiniSlushanje, StartSlushaAnim);
}

void slusanjeIsmaranje::animacija(int kod) {
    if (MackaAnimator) MackaAnimator->setInteger("MackaAnimacija", kod);
}

void slusanjeIsmaranje::zvuk(int i) {
    if (engine().find("ZvuciSve")) engine().send("ZvuciSve", ZvuciSve::Op::PustiZvuk, i);
}

// The room button she asks for swells, the first time only.
void slusanjeIsmaranje::pulsiraj(engine::GameObject* dugme, const char* kljuc) {
    engine::Store* s = engine().store();
    // The stored key is what remembers that a button has already pulsed, so without a store there
    // is no pulse at all.
    if (!s || imaKljuc(*s, kljuc)) return;
    upisiKljuc(*s, kljuc, "sadsa");
    if (auto* a = dugme ? dugme->getComponent<engine::Animation>() : nullptr) a->play("pulseDugme");
}

// ---- the cycle ------------------------------------------------------------------------------

void slusanjeIsmaranje::onEnable() {
    snima = false;
    Prica = false;
    // Called after the flags are cleared, so if the answer comes during this very call, the snima
    // it sets is kept.
    if (MikrofonSkripta) MikrofonSkripta->ProveriSlushanje();
}

void slusanjeIsmaranje::onDisable() {
    Prica = false;
    // The smoothed mouth value carries over from frame to frame; clearing it makes the next repeat
    // start from a closed mouth.
    drugipom = pom = 0;
    if (MackaAnimator) MackaAnimator->setFloat("PricanjeFloat", 0);
    animacija(reakcija::Miruje);
    // The cat goes back to waiting on her own; a scene without her is fine too.
    if (Udaranje) Udaranje->sendMessage("UgashenoSnimanje");
}

// The argument is ignored: going into the background and coming back both end the cycle.
void slusanjeIsmaranje::onApplicationPause(bool) { gameObject().setActive(false); }

void slusanjeIsmaranje::PrekiniSlushanje() { gameObject().setActive(false); }

void slusanjeIsmaranje::StartSlushaAnim() {
    invoke("StartSlushaAnim", 0.3, [this] { animacija(reakcija::Slusa); });
}

void slusanjeIsmaranje::ProverioSlushanje(bool cuo) {
    if (!cuo) {
        startRoutine(dosada(), kDosada);
        return;
    }
    log("cula je glas");
    if (MikrofonSkripta) MikrofonSkripta->Snimaj();
    snima = true;
    animacija(reakcija::PocinjeDaSlusa);
}

void slusanjeIsmaranje::Pushtam(float sekundi) {
    log("ponavlja " + std::to_string(sekundi) + " s");
    startRoutine(ponavljaj(sekundi), kPonavlja);
}

engine::Routine slusanjeIsmaranje::ponavljaj(float sekundi) {
    animacija(reakcija::Prica);
    // Prica is true only during the wait, which keeps the mouth moving for exactly the length
    // passed in. Hiding the object afterwards runs onDisable(), which sets the idle animation.
    Prica = true;
    co_await engine::wait(sekundi);
    Prica = false;
    if (MackaAnimator) MackaAnimator->setFloat("PricanjeFloat", 0);
    gameObject().setActive(false);
}

// ---- the mouth --------------------------------------------------------------------------------

void slusanjeIsmaranje::update() {
    if (Prica) pomeriUsta();
}

void slusanjeIsmaranje::pomeriUsta() {
    auto* audio = engine().system<engine::AudioSystem>();
    // With no spectrum to read, the mouth keeps its last opening for this frame.
    if (!audio || !audio->spectrum(samples.data(), static_cast<int>(samples.size()), 0)) return;
    // Eight bands of 2, 4, 8 ... 256 bins over the first 510; each bin weighs by its place.
    count = 0;
    for (int b = 0; b < 8; ++b) {
        const int n = 2 << b;
        float zbir = 0;
        for (int j = 0; j < n; ++j) {
            zbir += samples[static_cast<std::size_t>(count)] * static_cast<float>(count + 1);
            ++count;
        }
        // count is not reset between bands, so each sum is divided by all bins read so far. Band 1
        // covers bins 2 to 5 with weights 3 to 6 and is divided by 6, not by 4.
        curValues[static_cast<std::size_t>(b)] = zbir / static_cast<float>(count) * 10.0f;
    }
    pom = (curValues[0] + curValues[1] + curValues[2]) * OtvaranjeUsta;
    // Averages the old opening with the new one, then limits it: 0.2 and 0.6 give 0.4, while 0 and
    // 2 give 1, which is cut to 0.8.
    drugipom = std::clamp((drugipom + pom) / 2.0f, 0.0f, kNajviseUsta);
    if (MackaAnimator) MackaAnimator->setFloat("PricanjeFloat", drugipom);
}

// ---- nobody spoke: she shows what she needs -----------------------------------------------------

engine::Routine slusanjeIsmaranje::dosada() {
    // Counts every silent cycle, including those where a need below takes the turn; the tests for
    // 3 and 4 rely on it.
    ++pomSmaranje;
    engine::Engine& e = engine();
    // The needs are tried in a fixed order and the first one that is set wins, so a hungry cat
    // does not ask for a bath in the same cycle.
    if (F::GladnaMacka) {
        pulsiraj(KuhinjaDugme, "KuhinjaDugme");
        animacija(reakcija::Miruje);
        co_await engine::wait(0.05);
        animacija(reakcija::Gladna);
        if (OblacicGladnaMacka) OblacicGladnaMacka->setActive(true);
        co_await engine::wait(0.8);
        zvuk(zvuk::GladnaSeZali);
        co_await engine::wait(2);
        if (OblacicGladnaMacka) OblacicGladnaMacka->setActive(false);
    } else if (F::TraziDaSeKupa) {
        pulsiraj(KupatiloDugme, "KupatiloDugme");
        zvuk(zvuk::PrljavaSeZali);
        if (e.find("ZvuciSve")) e.send("ZvuciSve", "PustiLoop", 14);
        animacija(reakcija::Prljava);
        if (Muve) Muve->setActive(true);
        co_await engine::wait(2);
    } else if (F::SpavaJojSe) {
        zvuk(zvuk::Budjenje);
        animacija(reakcija::Zeva);
        co_await engine::wait(4);
    } else if (F::hoceDaseIgra) {
        zvuk(zvuk::TraziIgru);
        animacija(reakcija::TraziIgru);
        co_await engine::wait(2);
    } else if (F::HoceDaSePreslvlaci) {
        animacija(reakcija::NovaOdeca);
        co_await engine::wait(2.5);
    } else if (pomSmaranje % 3 == 0 && F::hocedaIgraMiniIgrice) {
        // Reached on silent cycles 3, 6, 9 and so on while she wants mini-games. Without a
        // "GameRoom" there is no wait and the cycle ends at once.
        if (e.find("GameRoom")) {
            engine::Store* s = e.store();
            // The first time sends "OblaciczaKlavir" and stores the key, later times send the
            // other message. Without a store it stays with the first.
            if (s && imaKljuc(*s, "klavirUputstvo")) {
                e.send("Glavni", "HoceDaIgraMiniIgrice");
            } else {
                if (s) upisiKljuc(*s, "klavirUputstvo", "sadsa");
                e.send("Glavni", "OblaciczaKlavir");
            }
            co_await engine::wait(2);
        }
    } else if (pomSmaranje % 4 == 0) {
        // Cycles 4 and 8 come here when no need is set. Cycle 12 divides by 3 as well, so it gets
        // here only if she does not want mini-games.
        zvuk(zvuk::TraziIgru);
        animacija(reakcija::TraziIgru);
        co_await engine::wait(2);
    }
    animacija(reakcija::Miruje);
    gameObject().setActive(false);
    if (SpavanjeZ) SpavanjeZ->setActive(false);
}

}  // namespace game
