#pragma once

#include "engine/synth/random.h"
#include "engine/synth/wave.h"

namespace engine {

// The unpitched sources: white, pink (-3 dB/octave), brown (-6 dB/octave) noise, and crackle,
// sparse random clicks for crunches, fizz and sparkle. Seeded, so always the same samples.
class NoiseSource {
public:
    NoiseSource(Wave wave, uint64_t seed, double clicksPerSample = 0.0)
        : wave_(wave), random_(seed), clickChance_(static_cast<float>(clicksPerSample)) {}

    void fill(float* out, int n);

private:
    Wave wave_;
    SynthRandom random_;
    float clickChance_;
    float pink_[7] = {};
    float brown_ = 0.0f;
};

}  // namespace engine
