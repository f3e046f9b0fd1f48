/*
 * Shows a random set of spikes on one wall while hiding those of the other. An order for a wall
 * stores the count, shuffles its places, plays the hiding clips opposite and starts the showing
 * clips after a short delay. The shuffled order and the count together remember which spikes are
 * out, so they must stay unchanged until that wall has been hidden.
 */
#include "game/minigames/catvsspikes/prepreke_levo_desno.h"

#include <algorithm>
#include <string>

#include "engine/core/animation.h"
#include "engine/core/engine.h"

namespace game {

void PreprekeLevoDesno::describe(engine::Describe<PreprekeLevoDesno>& d) {
    MACA_FIELDS(d, preprekeDesno, preprekeLevo, brojPreprekaDesno, brojPreprekaLevo);
    MACA_OPS(d, kolikoPreprekaDesno, kolikoPreprekaLevo, NapraviNizDesno, NapraviNizLevo, PrikaziPreprekuDesno,
             PrikaziPreprekuLevo, UgasiPreprekeDesno, UgasiPreprekeLevo);
}

void PreprekeLevoDesno::awake() {
    // A wall longer than the orders would have places no order could name; the rest of it
    // simply never shows spikes.
    for (auto* zid : {&preprekeDesno, &preprekeLevo})
        if (zid->size() > static_cast<std::size_t>(kNajvise)) {
            log("a wall has " + std::to_string(zid->size()) + " spike places; only " + std::to_string(kNajvise) +
                " are used");
            // The orders are fixed arrays of kNajvise places, and napraviNiz writes one entry for
            // each place on the wall; a longer wall would write past the end.
            zid->resize(kNajvise);
        }
}

void PreprekeLevoDesno::kolikoPreprekaDesno(int n) {
    brojPreprekaDesno = n;
    NapraviNizDesno();
    UgasiPreprekeLevo();
    // A showing still waiting from an earlier order is dropped, so the clips start once, counted
    // from the newest order.
    cancelInvoke(Op::PrikaziPreprekuDesno);
    invoke(Op::PrikaziPreprekuDesno, kKasnjenje);
}

void PreprekeLevoDesno::kolikoPreprekaLevo(int n) {
    brojPreprekaLevo = n;
    NapraviNizLevo();
    UgasiPreprekeDesno();
    cancelInvoke(Op::PrikaziPreprekuLevo);
    invoke(Op::PrikaziPreprekuLevo, kKasnjenje);
}

void PreprekeLevoDesno::NapraviNizDesno() { napraviNiz(nizindekasaDesno, static_cast<int>(preprekeDesno.size())); }
void PreprekeLevoDesno::NapraviNizLevo() { napraviNiz(nizindekasaLevo, static_cast<int>(preprekeLevo.size())); }

// Draws without putting back: every order of the places is equally likely, so the first k of
// it are a uniformly random set of k places.
void PreprekeLevoDesno::napraviNiz(Niz& niz, int n) {
    // With three places and draws 1, 1, 0, the list 0 1 2 gives 1, then 0 2 gives 2, then 0 is
    // left. The order is 1 2 0, and a count of 2 shows places 1 and 2.
    lista.clear();
    for (int i = 0; i < n; ++i) lista.push_back(i);
    for (prviIndeks = 0; prviIndeks < n; ++prviIndeks) {
        const int r = engine().random().range(0, static_cast<int>(lista.size()));
        niz[static_cast<std::size_t>(prviIndeks)] = lista[static_cast<std::size_t>(r)];
        lista.erase(lista.begin() + r);
    }
}

void PreprekeLevoDesno::pusti(const std::vector<engine::GameObject*>& zid, const Niz& niz, int koliko,
                              const char* klip) {
    // A count larger than the wall is cut to its size, and zero or less plays nothing.
    const int n = std::min<int>(koliko, static_cast<int>(zid.size()));
    for (prviIndeks = 0; prviIndeks < n; ++prviIndeks) {
        const int mesto = niz[static_cast<std::size_t>(prviIndeks)];
        if (mesto < 0 || mesto >= static_cast<int>(zid.size()) || !zid[static_cast<std::size_t>(mesto)]) continue;
        if (auto* a = zid[static_cast<std::size_t>(mesto)]->getComponent<engine::Animation>()) a->play(klip);
    }
}

void PreprekeLevoDesno::PrikaziPreprekuDesno() {
    pusti(preprekeDesno, nizindekasaDesno, brojPreprekaDesno, "prepreka");
}
void PreprekeLevoDesno::PrikaziPreprekuLevo() {
    pusti(preprekeLevo, nizindekasaLevo, brojPreprekaLevo, "preprekaLevo");
}
// Hiding walks the same order and count as showing did, so exactly the spikes that came out go
// back.
void PreprekeLevoDesno::UgasiPreprekeDesno() {
    pusti(preprekeDesno, nizindekasaDesno, brojPreprekaDesno, "preprekaNazad");
}
void PreprekeLevoDesno::UgasiPreprekeLevo() {
    pusti(preprekeLevo, nizindekasaLevo, brojPreprekaLevo, "preprekaLevoNazad");
}

}  // namespace game
