// The bedroom: the cat's nap with its lamp and potion, the potion count and the floating Z's
// over the sleeping cat.
#include "game/bedroom/spavaca_soba.h"
#include "game/bedroom/spavanje_macke.h"
#include "game/game.h"

namespace game {

void registerBedroom(engine::Engine& e) {
    engine::Registry& r = e.registry();
    r.add<SpavanjeMacke>("SpavanjeMacke");
    r.add<spavacaSoba>("spavacaSoba");
    r.add<SpavaZZZ>("SpavaZZZ");
}

}  // namespace game
