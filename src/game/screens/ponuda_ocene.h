#pragma once
// When the game asks to be rated. Asking a player who is busy, new, or whose cat is unhappy is
// asking for a "no"; so the first rating screen opens once in the game's life, and only:
//   - from the third launch on ("sesija" 3 or more), when the player has come back to her;
//   - after `posle` seconds of this launch, in the play room with no panel or dialog open;
//   - while she is content: not hungry, not dirty, not sleepy, and in the mood to play;
//   - when there is a rating page to send a happy player to (assets/config/linkovi.json "rate"),
//     since the second screen's "Yes" would otherwise lead nowhere;
//   - and never again once it has been shown ("upaliorejt" is written when it opens).
#include "engine/core/registry.h"

namespace game {

class PonudaOcene : public engine::Component {
public:
    engine::GameObject* ekran = nullptr;  // the first rating screen
    float posle = 45;
    int odSesije = 3;

    static void describe(engine::Describe<PonudaOcene>& d);
    void start() override;
    void update() override;
    bool sadJeTrenutak() const;

private:
    bool imaStranu_ = false;
    float proteklo_ = 0;
};

}  // namespace game
