/*
 * Builds the storage keys of the results and moves the counts between store and arrays, pairing
 * key i with count i throughout.
 */
#include "game/boardgames/tictactoe/statistika.h"

#include "engine/store/store.h"

namespace game::iksoks {

std::array<std::string, 15> kljuceviJednog() {
    // Each difficulty takes three slots: d = 2 fills 6, 7 and 8, from "brojPobedaXMedium" to
    // "brojNeresenoMedium".
    std::array<std::string, 15> k;
    for (int d = 0; d < 5; ++d) {
        k[d * 3 + 0] = std::string("brojPobedaX") + kTezine[d];
        k[d * 3 + 1] = std::string("brojPobedaO") + kTezine[d];
        k[d * 3 + 2] = std::string("brojNereseno") + kTezine[d];
    }
    return k;
}

template <std::size_t N>
void ucitajIliNapravi(engine::Store* s, const std::array<std::string, N>& kljucevi, std::array<int, N>& v) {
    v.fill(0);
    if (!s) return;
    // Only the first key is tested, so if it alone is missing the other stored counts are also
    // reset to 0.
    if (!s->hasKey(kljucevi[0])) {
        for (const auto& k : kljucevi) s->setInt(k, 0);
        return;
    }
    for (std::size_t i = 0; i < N; ++i) v[i] = s->getInt(kljucevi[i]);
}

template <std::size_t N>
void sacuvaj(engine::Store* s, const std::array<std::string, N>& kljucevi, const std::array<int, N>& v) {
    if (!s) return;
    for (std::size_t i = 0; i < N; ++i) s->setInt(kljucevi[i], v[i]);
}

// The bodies live here, so another array size needs its own instantiation to link.
template void ucitajIliNapravi<15>(engine::Store*, const std::array<std::string, 15>&, std::array<int, 15>&);
template void ucitajIliNapravi<3>(engine::Store*, const std::array<std::string, 3>&, std::array<int, 3>&);
template void sacuvaj<15>(engine::Store*, const std::array<std::string, 15>&, const std::array<int, 15>&);
template void sacuvaj<3>(engine::Store*, const std::array<std::string, 3>&, const std::array<int, 3>&);

}  // namespace game::iksoks
