#pragma once
// When the cat starts listening by herself. A player who is busy with her (touching, feeding,
// washing, playing a song) does not want her to stop and listen, and a player who has not
// allowed the microphone has said no. So a listening cycle starts only:
//   - in the play room, with no panel, dialog or the mini-game hub open over it;
//   - while she is awake, idle (no reaction or antic of hers is running: her animation code is
//     the plain idle one) and not held by push-to-talk;
//   - once `posleDodira` seconds have passed since the last touch or the last cycle ended;
//   - while the microphone is allowed and a capture device is there.
// Each cycle ends by itself (she repeats, or shows what she needs), and the wait starts again.
#include "engine/core/registry.h"

namespace engine {
class Animator;
}

namespace game {

class KontrolaMacke;
class MicrophoneRecord;
class ZatamnjenjePanela;

class PokretacSlusanja : public engine::Component {
public:
    engine::GameObject* slusanje = nullptr;  // the listening object
    KontrolaMacke* macka = nullptr;
    engine::Animator* animator = nullptr;  // hers: "MackaAnimacija" 1 is plain idle
    MicrophoneRecord* guranje = nullptr;   // push-to-talk
    ZatamnjenjePanela* paneli = nullptr;   // knows whether a panel is open
    float posleDodira = 4;                 // seconds of quiet before she listens

    static void describe(engine::Describe<PokretacSlusanja>& d);
    void update() override;

    // Whether she may listen now, leaving the wait aside: the cat and the screen, and the microphone.
    bool spremna() const;            // everything but the microphone
    bool mikrofonDozvoljen() const;  // allowed, and a device is there

private:
    float mirno_ = 0;
};

}  // namespace game
