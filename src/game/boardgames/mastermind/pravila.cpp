#include "game/boardgames/mastermind/pravila.h"

namespace game::mastermind {

Odgovor oceni(const std::array<int, kMesta>& kod, const std::array<int, kMesta>& pokusaj) {
    // Used entries get values no colour has (100 in the code, 200 in the guess), so they can
    // never match again.
    std::array<int, kMesta> temp = kod;
    std::array<int, kMesta> boje = pokusaj;
    Odgovor o;
    for (int i = 0; i < kMesta; ++i) {
        if (boje[i] == temp[i]) {
            ++o.crne;
            temp[i] = 100;
            boje[i] = 200;
        }
    }
    for (int k = 0; k < kMesta; ++k) {
        for (int l = 0; l < kMesta; ++l) {
            if (boje[k] == temp[l]) {
                ++o.bele;
                temp[l] = 100;
                boje[k] = 200;
            }
        }
    }
    return o;
}

int poeniZaRed(int red) {
    static constexpr int kPoeni[kRedova] = {200, 100, 75, 50, 30, 20, 15, 10};
    return red >= 1 && red <= kRedova ? kPoeni[red - 1] : 0;
}

int bonusZaVreme(int sekundi) {
    if (sekundi <= 0) return 0;
    const long long s = sekundi;
    return static_cast<int>(10000LL / (s * s));
}

}  // namespace game::mastermind
