#pragma once
// The spikes of the two walls. When the cat bounces, the wall she now flies at gets a fresh
// random set of spikes that slide out, and the wall she has left slides its spikes back in.
#include <array>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/shared_flags.h"

namespace game {

// The cursor into an order while spikes are moved, and each wall's random order of spike
// places; the first brojPrepreka... of an order are out.
#define PREPREKE_LEVO_DESNO_FLAGS(X) \
    X(int, prviIndeks, 0)            \
    X(Niz, nizindekasaDesno, Niz{})  \
    X(Niz, nizindekasaLevo, Niz{})

class PreprekeLevoDesno : public engine::Component {
public:
    static constexpr int kNajvise = 11;  // the longest wall the orders can hold
    using Niz = std::array<int, kNajvise>;
    MACA_SHARED_FLAGS("PreprekeLevoDesno", PREPREKE_LEVO_DESNO_FLAGS)
    MACA_OP_NAMES(kolikoPreprekaDesno, kolikoPreprekaLevo, PrikaziPreprekuDesno, PrikaziPreprekuLevo)

    std::vector<engine::GameObject*> preprekeDesno;
    std::vector<engine::GameObject*> preprekeLevo;
    int brojPreprekaDesno = 0;
    int brojPreprekaLevo = 0;
    std::vector<int> lista;

    static constexpr double kKasnjenje = 0.15;

    static void describe(engine::Describe<PreprekeLevoDesno>& d);
    void awake() override;

    void kolikoPreprekaDesno(int n);
    void kolikoPreprekaLevo(int n);
    void NapraviNizDesno();
    void NapraviNizLevo();
    void PrikaziPreprekuDesno();
    void PrikaziPreprekuLevo();
    void UgasiPreprekeDesno();
    void UgasiPreprekeLevo();

private:
    void napraviNiz(Niz& niz, int n);
    void pusti(const std::vector<engine::GameObject*>& zid, const Niz& niz, int koliko, const char* klip);
};

}  // namespace game
