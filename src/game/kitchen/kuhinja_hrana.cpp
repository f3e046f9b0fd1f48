#include "game/kitchen/kuhinja_hrana.h"

#include "engine/core/engine.h"
#include "game/kitchen/tanjir.h"
#include "game/frame/sound_service.h"
#include "game/frame/kodovi.h"

namespace game {

void kuhinjaHrana::describe(engine::Describe<kuhinjaHrana>& d) { MACA_FIELDS(d, kojaHrana, efekat); }

void kuhinjaHrana::onEnable() {
    // No check against the other plates: a refill may bring what a neighbour already shows.
    kojaHrana = izvuciHranu(engine().random());
    startRoutine(dopuni(), "Dopuni");
}

engine::Routine kuhinjaHrana::dopuni() {
    co_await engine::wait(1.0);
    // The eaten food is already hidden; the plate has shown nothing until now.
    engine().send("ZvuciSve", ZvuciSve::Op::PustiZvuk, zvuk::DugmeOdece);
    if (efekat) efekat->setActive(true);
    pokaziHranu(gameObject(), kojaHrana);
    setEnabled(false);
}

}  // namespace game
