/*
 * Writes a block of noise of the chosen kind by shaping draws from one seeded generator. The
 * generator and the filter states live on between calls, so successive blocks join without a seam.
 */
#include "engine/synth/noise.h"

namespace engine {

void NoiseSource::fill(float* out, int n) {
    switch (wave_) {
        case Wave::Pink:
            // Paul Kellet's economy filter: a sum of one-pole stages approximating 1/f within 0.05 dB.
            for (int i = 0; i < n; ++i) {
                const float white = random_.signedUnit();
                float* b = pink_;
                b[0] = 0.99886f * b[0] + white * 0.0555179f;
                b[1] = 0.99332f * b[1] + white * 0.0750759f;
                b[2] = 0.96900f * b[2] + white * 0.1538520f;
                b[3] = 0.86650f * b[3] + white * 0.3104856f;
                b[4] = 0.55000f * b[4] + white * 0.5329522f;
                b[5] = -0.7616f * b[5] - white * 0.0168980f;
                out[i] = (b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + white * 0.5362f) * 0.2f;
                // Set after the sum, so b[6] adds the previous sample's white noise, not this
                // one's.
                b[6] = white * 0.115926f;
            }
            break;
        case Wave::Brown:
            for (int i = 0; i < n; ++i) {
                // The division leaks a little of the sum each step so it cannot drift away: a
                // steady draw of 1 would settle at 1, not grow.
                brown_ = (brown_ + 0.02f * random_.signedUnit()) * (1.0f / 1.02f);
                out[i] = brown_ * 3.5f;
            }
            break;
        case Wave::Crackle:
            for (int i = 0; i < n; ++i) {
                // A silent sample uses one draw, a click three.
                if (random_.unit() < clickChance_) {
                    const float size = 0.3f + 0.7f * random_.unit();
                    out[i] = random_.unit() < 0.5f ? size : -size;
                } else {
                    out[i] = 0.0f;
                }
            }
            break;
        default:
            for (int i = 0; i < n; ++i) out[i] = random_.signedUnit();
            break;
    }
}

}  // namespace engine
