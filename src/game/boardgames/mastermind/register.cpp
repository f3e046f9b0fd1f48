// The code-breaking game: its menu, board and help overlay, and the menu's shared flag.
#include "game/boardgames/mastermind/galavana.h"
#include "game/boardgames/mastermind/objasnjenje_master.h"
#include "game/boardgames/mastermind/pocetni_mastermind.h"
#include "game/game.h"

namespace game {

void registerMastermind(engine::Engine& e) {
    PocetniMastermind::registerFlags(e.flags());
    engine::Registry& r = e.registry();
    r.add<PocetniMastermind>("PocetniMastermind");
    r.add<Galavana>("Galavana");
    r.add<ObjashnjenjeMaster>("ObjashnjenjeMaster");
}

}  // namespace game
