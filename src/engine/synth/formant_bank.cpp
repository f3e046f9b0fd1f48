#include "engine/synth/formant_bank.h"

#include <algorithm>
#include <cmath>

namespace engine {

FormantBank::FormantBank(size_t bands, int sampleRate) : bands_(std::min(bands, maxBands)), sampleRate_(sampleRate) {
    centre_.fill(-1.0);
}

void FormantBank::setBand(size_t band, double centreHz, double q, double gain) {
    if (band >= bands_) return;
    gain_[band] = gain;
    centreHz = std::clamp(centreHz, 10.0, sampleRate_ * 0.45);
    if (centreHz == centre_[band] && q == q_[band]) return;
    centre_[band] = centreHz;
    q_[band] = q;
    // The band pass with 0 dB at its centre; b1 is zero and b2 is -b0.
    const double w = 2.0 * M_PI * centreHz / sampleRate_;
    const double alpha = std::sin(w) / (2.0 * std::max(0.05, q));
    const double a0 = 1.0 + alpha;
    b0_[band] = alpha / a0;
    a1_[band] = -2.0 * std::cos(w) / a0;
    a2_[band] = (1.0 - alpha) / a0;
}

void FormantBank::process(float* samples, int n) {
    // Unused bands have zero coefficients and gain: computing them costs less than branching.
    std::array<double, maxBands> z1 = z1_, z2 = z2_;
    for (int i = 0; i < n; ++i) {
        const double x = samples[i];
        double sum = 0.0;
        for (size_t b = 0; b < maxBands; ++b) {
            const double y = b0_[b] * x + z1[b];
            z1[b] = -a1_[b] * y + z2[b];
            z2[b] = -b0_[b] * x - a2_[b] * y;
            sum += gain_[b] * y;
        }
        samples[i] = static_cast<float>(sum);
    }
    z1_ = z1;
    z2_ = z2;
}

}  // namespace engine
