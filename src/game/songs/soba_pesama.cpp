/*
 * Runs the songs room by chained timers: PokreniCarols starts a song and, a moment later, the
 * dance, and PustiPesmu then schedules its own successor through the named call "SledecaPesma".
 * trenutnaPesma is the shared state that tells a new song from the one playing, so it goes back to
 * -1 when the room opens and when it is left. Two named calls carry all delayed work, and
 * UgasiCarols has to cancel both before the cat is put to rest.
 */
#include "game/songs/soba_pesama.h"

#include "engine/core/engine.h"
#include "game/frame/kodovi.h"

namespace game {

void SobaPesama::describe(engine::Describe<SobaPesama>& d) {
    MACA_FIELDS(d, Pesmica, ImePesme, StrelicaPadajuci, PadajuciAnim, MackaAnim, MeniCarolsGore, trenutnaPesma,
                randPesme, kojaAnimPesme);
    MACA_OPS(d, PokreniCarols, UgasiCarols);
}

std::string SobaPesama::imePesme(int broj) {
    switch (broj) {
        case 51: return "灿阳叠奏";
        case 52: return "掌声跃动的尤克里里";
        case 53: return "周六市集漫游记";
        case 54: return "欢乐吉他尤克里里";
        case 55: return "尤克里里与雪橇铃";
        case 60: return "至臻乐观主义";
        default: return {};
    }
}

void SobaPesama::setMackaAnimacija(int code) {
    if (MackaAnim) MackaAnim->setInteger("MackaAnimacija", code);
}

void SobaPesama::skupiMeni() {
    MeniCarolsGore = true;
    if (PadajuciAnim) PadajuciAnim->setBool("JesteGore", true);
    if (StrelicaPadajuci) StrelicaPadajuci->transform().setLocalScale({2, 2, 2});
}

void SobaPesama::toggleMeni() {
    if (MeniCarolsGore) {
        MeniCarolsGore = false;
        if (PadajuciAnim) PadajuciAnim->setBool("JesteGore", false);
        if (StrelicaPadajuci) StrelicaPadajuci->transform().setLocalScale({2, -2, 2});
    } else {
        skupiMeni();
    }
}

void SobaPesama::PokreniCarols() {
    if (StrelicaPadajuci) StrelicaPadajuci->transform().setLocalScale({2, 2, 2});
    MeniCarolsGore = true;
    trenutnaPesma = -1;
    PustiPesmu(1, "prviput");
    // Idle first, so that the dance starts from its beginning.
    cancelInvoke("PocetakIgre");
    // Both stages, idle at 0.1 s and dance 0.05 s later, use one name, so a single cancel in
    // UgasiCarols stops the start wherever it has got to.
    invoke("PocetakIgre", 0.1, [this] {
        randPesme = engine().random().range(0, 2);
        setMackaAnimacija(reakcija::Miruje);
        cancelInvoke("PocetakIgre");
        invoke("PocetakIgre", 0.05,
               [this] { setMackaAnimacija(randPesme == 1 ? reakcija::Ples : reakcija::PlesDrugi); });
    });
}

void SobaPesama::PustiPesmu(int k, const std::string& tag) {
    if (k < 0 || k > 5) return;
    if (k != trenutnaPesma) {
        if (ImePesme) ImePesme->text = imePesme(brojkeZaPesme[k]);
        cancelInvoke("SledecaPesma");
        trenutnaPesma = k;
        log("pusta pesmu: " + std::to_string(k));
        for (int i = 0; i < static_cast<int>(Pesmica.size()); ++i) {
            if (!Pesmica[i]) continue;
            if (i == k) Pesmica[i]->play();
            else Pesmica[i]->stop();
        }
        // A missing clip counts as 0 s, so the chain moves on after 0.5 s; after song 5 it wraps
        // to 0. The tag "dsad" is not "prviput", so each automatic change also makes her dance a
        // step.
        const double length = k < static_cast<int>(Pesmica.size()) && Pesmica[k] ? Pesmica[k]->clipLength() : 0.0;
        invoke("SledecaPesma", length + 0.5, [this, k] { PustiPesmu(k == 5 ? 0 : k + 1, "dsad"); });
    }
    if (tag != "prviput") Igraj();
    skupiMeni();
}

void SobaPesama::Igraj() {
    // Successive calls alternate between Ples and Ples + 1. With the flag at false, randPesme 1
    // uses the flipped value and gives Ples + 1, while 0 uses the old one and gives Ples.
    const bool old = kojaAnimPesme;
    kojaAnimPesme = !kojaAnimPesme;
    setMackaAnimacija(reakcija::Ples + ((randPesme == 1 ? kojaAnimPesme : old) ? 1 : 0));
}

// The current song plays on to its end here; napusti is what silences it.
void SobaPesama::UgasiCarols() {
    cancelInvoke("SledecaPesma");
    cancelInvoke("PocetakIgre");
    MeniCarolsGore = true;
    setMackaAnimacija(reakcija::Miruje);
}

void SobaPesama::napusti() {
    UgasiCarols();
    for (auto* p : Pesmica)
        if (p) p->stop();
    trenutnaPesma = -1;
}

}  // namespace game
