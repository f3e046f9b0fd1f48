#pragma once
// Counts the starts of the mini-games in the save; the 50th start of a game unlocks its
// achievement through the game services.
#include "engine/core/registry.h"

namespace game {

class AchCounter : public engine::Component {
public:
    static void describe(engine::Describe<AchCounter>& d);

    void PovecajTicTac() { povecaj(0); }
    void PovecajJump() { povecaj(1); }
    void PovecajSpikes() { povecaj(2); }
    void PovecajFlappy() { povecaj(3); }
    void PovecajFood() { povecaj(4); }

    static constexpr int kBrojIgara = 5;
    static constexpr int kZaDostignuce = 50;
    // The store key of each game's count, by achievement index.
    static const char* kljuc(int igra);

private:
    void povecaj(int igra);
};

}  // namespace game
