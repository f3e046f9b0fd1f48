// The cat herself: her touch reactions and the entry point other rooms use to ask for one.
#include "game/cat/kontrola_macke.h"
#include "game/game.h"

namespace game {

void registerCat(engine::Engine& e) {
    engine::Registry& r = e.registry();
    r.add<KontrolaMacke>("KontrolaMacke");
}

}  // namespace game
