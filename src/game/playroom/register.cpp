// The play room: its reward chest, pinned to the right edge, and what the gifts hold.
#include "game/game.h"
#include "game/playroom/pokloni.h"
#include "game/playroom/soba_za_igru.h"
#include "game/playroom/zalepi_desno_kovceg.h"

namespace game {

void registerPlayRoom(engine::Engine& e) {
    engine::Registry& r = e.registry();
    r.add<sobaZaIgru>("sobaZaIgru");
    r.add<Pokloni>("Pokloni");
    r.add<UgasiPoklone>("UgasiPoklone");
    r.add<zalepiDesnoKovceg>("zalepiDesnoKovceg");
}

}  // namespace game
