/*
 * Turns a mini-game's start message into one more on its count in the save and, at the fiftieth, a
 * message to GooglePlay.
 */
#include "game/services/ach_counter.h"

#include "engine/core/engine.h"
#include "engine/store/store.h"

namespace game {

namespace {
// The order must match the indices the Povecaj methods pass.
constexpr const char* kKljucevi[AchCounter::kBrojIgara] = {"brojTicTac", "brojJump", "brojSpikes", "brojFlappy",
                                                           "brojFood"};
}

const char* AchCounter::kljuc(int igra) { return igra >= 0 && igra < kBrojIgara ? kKljucevi[igra] : ""; }

void AchCounter::describe(engine::Describe<AchCounter>& d) {
    MACA_OPS(d, PovecajTicTac, PovecajJump, PovecajSpikes, PovecajFlappy, PovecajFood);
}

void AchCounter::povecaj(int igra) {
    engine::Store* s = engine().store();
    if (!s) return;
    // Read at each start rather than once: the count is the save's, whichever scene counts.
    const int n = s->getInt(kljuc(igra)) + 1;
    s->setInt(kljuc(igra), n);
    // Equality sends it once: 49 becomes 50 and sends, 50 becomes 51 and does not.
    if (n == kZaDostignuce)
        if (engine::GameObject* gp = engine().find("GooglePlay")) gp->sendMessage("OtkljucajAch", igra);
}

}  // namespace game
