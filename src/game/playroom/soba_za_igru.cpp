#include "game/playroom/soba_za_igru.h"

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/frame/shared_flags.h"
#include "game/cat/kontrola_macke.h"
#include "game/frame/kodovi.h"

namespace game {

using F = KontrolaMackeFlags;

void sobaZaIgru::describe(engine::Describe<sobaZaIgru>& d) {
    MACA_FIELDS(d, kovceg);
    MACA_OPS(d, UgasiKovceg);
}

void sobaZaIgru::UgasiKovceg() {
    if (kovceg) kovceg->setActive(false);
}

void sobaZaIgru::onEnable() {
    if (engine().find("KontrolaMacke"))
        engine().send("KontrolaMacke", KontrolaMacke::Op::PremiumAnimacije, reakcija::Miruje);
    F::GlavnaSoba = true;
    UgasiKovceg();
    proveriKovceg();
}

// Routines end with the room; a new visit starts a new check.
void sobaZaIgru::onDisable() {
    UgasiKovceg();
    F::SobaZaIgruiKadJeMazis = false;
    F::GlavnaSoba = false;
}

// The host may have a video ready by the time the player comes back.
void sobaZaIgru::onApplicationPause(bool paused) {
    if (!paused && isActiveAndEnabled()) proveriKovceg();
}

void sobaZaIgru::proveriKovceg() {
    // A new player is not offered videos on the first two launches.
    engine::Store* s = engine().store();
    if (!s || s->getInt("sesija", 0) <= 1) return;
    // Three passes: the host is asked at 1, 4 and 7 s, and the chest follows its answer a
    // second after each question.
    startRoutine(
        [](sobaZaIgru* self) -> engine::Routine {
            co_await engine::wait(1.0);
            for (int prolaz = 0; prolaz < 3; ++prolaz) {
                if (prolaz > 0) co_await engine::wait(2.0);
                if (self->engine().find("Komunikacija")) self->engine().send("Komunikacija", "ProveriVideoReklame");
                co_await engine::wait(1.0);
                if (self->kovceg) self->kovceg->setActive(KomunikacijaFlags::imaVideoReklame);
            }
        }(this),
        "ProveraKovcega");
}

}  // namespace game
