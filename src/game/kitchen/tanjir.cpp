/*
 * Draws a food index that is never the plate's own, and shows the food child at a given index at
 * the common place.
 */
#include "game/kitchen/tanjir.h"

namespace game {

int izvuciHranu(engine::Random& r) {
    const int i = r.range(0, kBrojDeceTanjira);
    return i == kSamTanjir ? 2 : i;
}

void pokaziHranu(engine::GameObject& tanjir, int i) {
    if (i < 0 || i >= tanjir.transform().childCount()) return;
    engine::Transform& hrana = tanjir.transform().child(i);
    hrana.setLocalPosition(kMestoHrane);
    hrana.gameObject().setActive(true);
}

}  // namespace game
