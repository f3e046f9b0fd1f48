/*
 * Stores one key number per finger, -1 for none, so a key shared by two fingers stays held until
 * both leave it.
 */
#include "game/piano/prsti_na_dirkama.h"

#include <algorithm>

namespace game {

bool PrstiNaDirkama::postavi(int prst, int n) {
    if (!pratiSe(prst) || n < 1) return false;
    pomNote_[prst] = n;
    return true;
}

bool PrstiNaDirkama::spusten(int prst, int n) { return postavi(prst, n); }

bool PrstiNaDirkama::pomeren(int prst, int n) {
    // Sliding to n below 1 fails in postavi, and the finger keeps its old key.
    if (!pratiSe(prst) || pomNote_[prst] == n) return false;
    return postavi(prst, n);
}

void PrstiNaDirkama::ostaju(const std::array<bool, kPrstiju>& naEkranu) {
    for (int f = 0; f < kPrstiju; ++f)
        if (!naEkranu[f]) pomNote_[f] = -1;
}

void PrstiNaDirkama::pustiSve() { pomNote_.fill(-1); }

bool PrstiNaDirkama::drzi(int n) const {
    // Without n >= 1, asking for -1 would match idle fingers.
    return n >= 1 && std::find(pomNote_.begin(), pomNote_.end(), n) != pomNote_.end();
}

}  // namespace game
