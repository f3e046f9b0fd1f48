#pragma once
// The sound service: sounds and loops addressed by index. Each index is one sound source whose
// clip, volume and looping the scene sets.
#include <vector>

#include "engine/core/audio_source.h"
#include "engine/core/registry.h"

namespace game {

// Anything that keeps its sounds in an indexed list (scripts check them by index).
class SoundList {
public:
    virtual ~SoundList() = default;
    virtual const std::vector<engine::AudioSource*>& sounds() const = 0;
};

// The main scene's sounds. Index 14, the flies buzzing round a dirty cat, keeps going when the
// others are silenced.
class ZvuciSve : public engine::Component, public SoundList {
public:
    // Sent by name from other code.
    MACA_OP_NAMES(PustiZvuk, PustiLoop, ZaustaviLoop, ZaustaviZvuk)
    std::vector<engine::AudioSource*> Zvuci;
    static void describe(engine::Describe<ZvuciSve>& d);
    const std::vector<engine::AudioSource*>& sounds() const override { return Zvuci; }

    void PustiZvuk(int i);     // starts source i unless it is already playing
    void PustiLoop(int i);     // the same
    void ZaustaviLoop(int i);  // stops source i
    void ZaustaviZvuk();       // stops every source but the flies' loop

private:
    engine::AudioSource* at(int i, const char* op);
};

// Mastermind's sounds: a sound always starts again from the beginning.
class ZvuciMaster : public engine::Component, public SoundList {
public:
    // Sent by name from other code.
    MACA_OP_NAMES(PustiZvuk)
    std::vector<engine::AudioSource*> Zvuci;
    static void describe(engine::Describe<ZvuciMaster>& d);
    const std::vector<engine::AudioSource*>& sounds() const override { return Zvuci; }
    void PustiZvuk(int i);
};

// A sound holder that lives across scene loads: one sound at a time.
class ZvuciSkripta : public engine::Component, public SoundList {
public:
    std::vector<engine::AudioSource*> Zvuci;
    static void describe(engine::Describe<ZvuciSkripta>& d);
    const std::vector<engine::AudioSource*>& sounds() const override { return Zvuci; }
    void start() override;
    void PustiZvuk(int i);  // from the beginning, and every other source stops
    void PustiLoop(int i);
    void ZaustaviLoop(int i);
    void ZaustaviSveLoopove();
};

class PojacajZvuke : public engine::Component {};

}  // namespace game
