#pragma once

#include "engine/synth/wave.h"

namespace engine {

// The periodic sources: sine, triangle, square (with duty), saw and a two-operator FM pair.
// Square and saw are band-limited with polyBLEP so high notes do not alias into whistles.
class Oscillator {
public:
    explicit Oscillator(Wave wave, double duty = 0.5, double fmRatio = 1.0)
        : wave_(wave), duty_(duty), fmRatio_(fmRatio) {}

    // Fills n samples at a fixed phase increment (cycles per sample). fmIndex is the modulation
    // index in radians, used by the FM pair only.
    void fill(float* out, int n, double increment, double fmIndex);

private:
    Wave wave_;
    double duty_;
    double fmRatio_;
    double phase_ = 0.0;
    double modulatorPhase_ = 0.0;
};

// sin(2*pi*phase) from a table; phase in cycles, any real value.
float tableSine(double phase);

}  // namespace engine
