/*
 * Adds up the frame time and switches the first rating screen on once all the conditions hold; the
 * rating address is looked up once, in start.
 */
#include "game/screens/ponuda_ocene.h"

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/frame/shared_flags.h"
#include "game/screens/linkovi.h"

namespace game {

void PonudaOcene::describe(engine::Describe<PonudaOcene>& d) { MACA_FIELDS(d, ekran, posle, odSesije); }

void PonudaOcene::start() { imaStranu_ = !ucitajLinkove(engine()).rate.empty(); }

bool PonudaOcene::sadJeTrenutak() const {
    using F = KontrolaMackeFlags;
    const engine::Store* s = engine().store();
    if (!ekran || !imaStranu_ || !s || s->hasKey("upaliorejt")) return false;
    // With the default fields, sesija 2 is refused, and at 3 the offer waits until proteklo_
    // reaches 45.
    if (s->getInt("sesija", 0) < odSesije || proteklo_ < posle) return false;
    if (!F::GlavnaSoba || F::aktivnidodatniekrani || F::AktivanSettingsEkran) return false;
    return !F::GladnaMacka && !F::TraziDaSeKupa && !F::SpavaJojSe && F::DaliHoceDaSeIgra;
}

void PonudaOcene::update() {
    proteklo_ += engine().time().deltaTime;
    if (sadJeTrenutak()) ekran->setActive(true);
}

}  // namespace game
