#pragma once

#include "engine/synth/audio_clip.h"

#include <cstdint>
#include <vector>

namespace engine {

// Karplus-Strong string: a burst of noise circulating in a tuned delay line through a gentle
// low pass. Brightness (0..1) sets how much of the pick's edge survives and how slowly the
// high partials die; decay is the time for the note to fall by 60 dB.
class PluckedString {
public:
    PluckedString(double frequencyHz, double brightness, double decaySeconds, int sampleRate,
                  uint64_t seed = 0x6d616361ULL);

    float next();
    void fill(float* out, int n);

    // A string's natural ring time when the recipe does not choose one: low notes ring longer.
    static double naturalDecay(double frequencyHz);

private:
    std::vector<float> line_;
    size_t position_ = 0;
    float stretch_;  // weight of the older sample in the loop's two-tap average
    float loopGain_;
    float allpass_;  // fractional-delay tuning
    float allpassIn_ = 0.0f;
    float allpassOut_ = 0.0f;
    float previous_ = 0.0f;
};

// One plucked note as a clip, for the piano keys and anything else that wants a single string.
AudioClip pluck(double frequencyHz, double seconds, double brightness = 0.5, int sampleRate = 44100);

}  // namespace engine
