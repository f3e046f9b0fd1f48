/*
 * Exposes the inherited camera as "Kamera", casting the base's member pointer to the derived
 * class.
 */
#include "game/playroom/zalepi_desno_kovceg.h"

namespace game {

void zalepiDesnoKovceg::describe(engine::Describe<zalepiDesnoKovceg>& d) {
    d.field("Kamera", static_cast<engine::Camera * zalepiDesnoKovceg::*>(&EdgeAnchor::kamera));
}

}  // namespace game
