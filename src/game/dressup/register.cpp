// The dress-up room: glasses and outfits, and the ornaments swaying on their strings.
#include "game/dressup/dress_up.h"
#include "game/dressup/njihanje.h"
#include "game/game.h"

namespace game {

void registerDressUp(engine::Engine& e) {
    engine::Registry& r = e.registry();
    r.add<dressUp>("dressUp");
    r.add<Njihanje>("Njihanje");
}

}  // namespace game
