/*
 * Turns a cutoff into coefficients in setCutoff, then filters blocks in place in process. Filter
 * state carries over from block to block, so a long signal can be fed in pieces with the cutoff
 * moved between them, and one Filter must serve a single stream of samples. Set a cutoff before
 * the first block.
 */
#include "engine/synth/filter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Filter::Filter(FilterType type, int poles, double q, int sampleRate)
    : type_(type), poles_(poles), q_(std::max(0.05, q)), sampleRate_(sampleRate) {}

void Filter::setCutoff(double hz) {
    hz = std::clamp(hz, 10.0, sampleRate_ * 0.45);
    // The coefficients are kept while the cutoff stands still. The initial -1 lies below the
    // clamp's 10 Hz, so the first call computes them.
    if (hz == cutoff_) return;
    cutoff_ = hz;
    const double w = 2.0 * M_PI * hz / sampleRate_;
    if (poles_ == 1) {
        // The share of the remaining distance covered per sample: 1000 Hz at 44100 gives about
        // 0.133.
        alpha_ = 1.0 - std::exp(-w);
        return;
    }
    const double cosW = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q_);
    const double a0 = 1.0 + alpha;
    switch (type_) {
        case FilterType::Lowpass:
            b0_ = (1.0 - cosW) / 2.0;
            b1_ = 1.0 - cosW;
            b2_ = b0_;
            break;
        case FilterType::Highpass:
            b0_ = (1.0 + cosW) / 2.0;
            b1_ = -(1.0 + cosW);
            b2_ = b0_;
            break;
        case FilterType::Bandpass:
            b0_ = alpha;
            b1_ = 0.0;
            b2_ = -alpha;
            break;
    }
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2.0 * cosW / a0;
    a2_ = (1.0 - alpha) / a0;
}

void Filter::process(float* samples, int n) {
    if (poles_ == 1) {
        switch (type_) {
            case FilterType::Lowpass:
                for (int i = 0; i < n; ++i) {
                    low_ += alpha_ * (samples[i] - low_);
                    samples[i] = static_cast<float>(low_);
                }
                break;
            case FilterType::Highpass:
                for (int i = 0; i < n; ++i) {
                    low_ += alpha_ * (samples[i] - low_);
                    // What the low pass leaves behind is the high pass, so low_ must be updated
                    // first.
                    samples[i] = static_cast<float>(samples[i] - low_);
                }
                break;
            case FilterType::Bandpass:
                for (int i = 0; i < n; ++i) {
                    const double x = samples[i];
                    low_ += alpha_ * (x - low_);
                    lowBand_ += alpha_ * ((x - low_) - lowBand_);
                    samples[i] = static_cast<float>(lowBand_);
                }
                break;
        }
        return;
    }
    // Transposed direct form II: two state values, stays quiet when the cutoff moves.
    for (int i = 0; i < n; ++i) {
        const double x = samples[i];
        const double y = b0_ * x + z1_;
        // This needs the previous z2_, so it has to run before the next line replaces it.
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        samples[i] = static_cast<float>(y);
    }
}

}  // namespace engine
