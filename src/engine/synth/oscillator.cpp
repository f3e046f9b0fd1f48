#include "engine/synth/oscillator.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr int tableSize = 4096;

const std::array<float, tableSize + 1>& sineTable()
{
    static const std::array<float, tableSize + 1> table = [] {
        std::array<float, tableSize + 1> t{};
        for (int i = 0; i <= tableSize; ++i)
            t[i] = static_cast<float>(std::sin(2.0 * M_PI * i / tableSize));
        return t;
    }();
    return table;
}

// Smooths a unit step at phase 0 over one sample on each side.
double polyBlep(double t, double dt)
{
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

double wrap(double phase)
{
    return phase - std::floor(phase);
}

}  // namespace

float tableSine(double phase)
{
    const auto& table = sineTable();
    const double position = wrap(phase) * tableSize;
    const int index = static_cast<int>(position);
    const float fraction = static_cast<float>(position - index);
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

void Oscillator::fill(float* out, int n, double increment, double fmIndex)
{
    const double dt = std::fabs(increment) < 1e-9 ? 1e-9 : std::fabs(increment);
    switch (wave_) {
    case Wave::Sine:
        for (int i = 0; i < n; ++i) {
            out[i] = tableSine(phase_);
            phase_ = wrap(phase_ + increment);
        }
        break;
    case Wave::Triangle:
        for (int i = 0; i < n; ++i) {
            out[i] = static_cast<float>(1.0 - 4.0 * std::fabs(phase_ - 0.5));
            phase_ = wrap(phase_ + increment);
        }
        break;
    case Wave::Saw:
        for (int i = 0; i < n; ++i) {
            out[i] = static_cast<float>(2.0 * phase_ - 1.0 - polyBlep(phase_, dt));
            phase_ = wrap(phase_ + increment);
        }
        break;
    case Wave::Square: {
        const double offset = 2.0 * duty_ - 1.0;  // keeps narrow pulses free of a DC shift
        for (int i = 0; i < n; ++i) {
            double value = phase_ < duty_ ? 1.0 : -1.0;
            value += polyBlep(phase_, dt);
            value -= polyBlep(wrap(phase_ - duty_ + 1.0), dt);
            out[i] = static_cast<float>(value - offset);
            phase_ = wrap(phase_ + increment);
        }
        break;
    }
    case Wave::Fm: {
        const double depth = fmIndex / (2.0 * M_PI);
        const double modulatorIncrement = increment * fmRatio_;
        for (int i = 0; i < n; ++i) {
            out[i] = tableSine(phase_ + depth * tableSine(modulatorPhase_));
            phase_ = wrap(phase_ + increment);
            modulatorPhase_ = wrap(modulatorPhase_ + modulatorIncrement);
        }
        break;
    }
    default:
        for (int i = 0; i < n; ++i)
            out[i] = 0.0f;
        break;
    }
}

}  // namespace engine
