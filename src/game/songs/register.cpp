// The songs room.
#include "game/game.h"
#include "game/songs/soba_pesama.h"

namespace game {

void registerSongs(engine::Engine& e) {
    engine::Registry& r = e.registry();
    r.add<SobaPesama>("SobaPesama");
    r.add<musicEkran>("musicEkran");
}

}  // namespace game
