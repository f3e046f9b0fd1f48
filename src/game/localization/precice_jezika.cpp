/*
 * Maps a press of the step keys to a neighbouring language in the cycle; storing it and reloading
 * the texts is left to the caller.
 */
#include "game/localization/precice_jezika.h"

#include "game/localization/jezici.h"

namespace game {

std::string_view susedniJezik(std::string_view trenutni, bool napred) {
    const int n = static_cast<int>(kRedZaPrecice.size());
    int i = -1;
    for (int k = 0; k < n; ++k)
        if (kRedZaPrecice[k] == trenutni) i = k;
    // Stepping back adds n - 1, so the remainder is never negative: with n = 19, 0 gives 18.
    const int sledeci = i < 0 ? (napred ? 0 : n - 1) : (i + (napred ? 1 : n - 1)) % n;
    return kRedZaPrecice[sledeci];
}

std::optional<std::string_view> jezikSaTastature(const engine::Input& in, std::string_view trenutni, bool saNazad) {
    if (in.getKeyDown(engine::Key::Z)) return susedniJezik(trenutni, true);
    if (saNazad && in.getKeyDown(engine::Key::X)) return susedniJezik(trenutni, false);
    return std::nullopt;
}

}  // namespace game
