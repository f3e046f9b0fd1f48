// The piano room: its keyboard under many fingers (the songs room's flag lives with the main screen).
#include "game/game.h"
#include "game/piano/sviranje_soba.h"

namespace game {

void registerPiano(engine::Engine& e) {
    engine::Registry& r = e.registry();
    r.add<SviranjeSoba>("SviranjeSoba");
}

}  // namespace game
