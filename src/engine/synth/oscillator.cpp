/*
 * Fills blocks from a running phase, counted in cycles, that is kept between calls, so a new pitch
 * continues the wave where the last block left it. Saw and square add corrections around their
 * jumps, while the FM pair runs a second phase that bends the first.
 */
#include "engine/synth/oscillator.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr int tableSize = 4096;

// The extra last entry repeats the start of the cycle, so interpolation can read index + 1 in the
// final cell.
const std::array<float, tableSize + 1>& sineTable() {
    static const std::array<float, tableSize + 1> table = [] {
        std::array<float, tableSize + 1> t{};
        for (int i = 0; i <= tableSize; ++i) t[i] = static_cast<float>(std::sin(2.0 * M_PI * i / tableSize));
        return t;
    }();
    return table;
}

// Smooths a unit step at phase 0 over one sample on each side.
double polyBlep(double t, double dt) {
    // Just after the step this gives -1, rising to 0 one sample later; just before it, the other
    // branch climbs from 0 to 1. Added to a jump from -1 to 1, both sides meet at 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// floor also brings negative phases into range: -0.25 becomes 0.75.
double wrap(double phase) { return phase - std::floor(phase); }

// The running phase only ever moves forward by less than a cycle, so one subtraction keeps it in range.
double advance(double phase, double increment) {
    phase += increment;
    return phase >= 1.0 ? phase - 1.0 : phase;
}

float sineOfWrapped(double phase) {
    const auto& table = sineTable();
    const double position = phase * tableSize;
    const int index = std::min(static_cast<int>(position), tableSize - 1);  // phase may round up to 1.0
    const float fraction = static_cast<float>(position - index);
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

}  // namespace

float tableSine(double phase) { return sineOfWrapped(wrap(phase)); }

void Oscillator::fill(float* out, int n, double increment, double fmIndex) {
    // Above zero, so polyBlep can divide by it; below half, so its two zones never overlap.
    increment = std::clamp(increment, 1e-9, 0.49);
    const double dt = increment;
    switch (wave_) {
        case Wave::Sine:
            for (int i = 0; i < n; ++i) {
                out[i] = sineOfWrapped(phase_);
                phase_ = advance(phase_, increment);
            }
            break;
        case Wave::Triangle:
            for (int i = 0; i < n; ++i) {
                out[i] = static_cast<float>(1.0 - 4.0 * std::fabs(phase_ - 0.5));
                phase_ = advance(phase_, increment);
            }
            break;
        case Wave::Saw:
            for (int i = 0; i < n; ++i) {
                // The saw drops by 2 where the phase wraps, so the correction is subtracted.
                out[i] = static_cast<float>(2.0 * phase_ - 1.0 - polyBlep(phase_, dt));
                phase_ = advance(phase_, increment);
            }
            break;
        case Wave::Square: {
            // With a duty of 0.25 the mean is -0.5; removing it leaves levels of 1.5 and -0.5.
            const double offset = 2.0 * duty_ - 1.0;  // keeps narrow pulses free of a DC shift
            for (int i = 0; i < n; ++i) {
                double value = phase_ < duty_ ? 1.0 : -1.0;
                value += polyBlep(phase_, dt);
                // Moves the falling edge to phase 0 for polyBlep: with duty 0.25, phase 0.2
                // becomes 0.95 and 0.3 becomes 0.05.
                const double sinceFall = phase_ < duty_ ? phase_ - duty_ + 1.0 : phase_ - duty_;
                value -= polyBlep(sinceFall, dt);
                out[i] = static_cast<float>(value - offset);
                phase_ = advance(phase_, increment);
            }
            break;
        }
        case Wave::Fm: {
            const double depth = fmIndex / (2.0 * M_PI);
            // Whole cycles per sample change nothing, and advance can only take off one: 1.2
            // becomes 0.2.
            const double modulatorIncrement = wrap(increment * fmRatio_);
            for (int i = 0; i < n; ++i) {
                // The modulated phase can leave 0..1 on either side, so it needs the wrapping
                // lookup.
                out[i] = tableSine(phase_ + depth * sineOfWrapped(modulatorPhase_));
                phase_ = advance(phase_, increment);
                modulatorPhase_ = advance(modulatorPhase_, modulatorIncrement);
            }
            break;
        }
        default:
            for (int i = 0; i < n; ++i) out[i] = 0.0f;
            break;
    }
}

}  // namespace engine
