#pragma once

#include <cstdint>

namespace engine {

// Small, fast and the same on every machine, so a recipe renders to the same samples everywhere.
class SynthRandom {
public:
    explicit SynthRandom(uint64_t seed) : state_(mix(seed)) {}

    // Derives an independent stream, so adding a layer does not change the noise of the others.
    static uint64_t derive(uint64_t seed, uint64_t stream) { return mix(seed ^ mix(stream + 0x632be59bd9b4e019ULL)); }

    uint64_t next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    float unit() { return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f); }
    // Uniform in [-1, 1).
    float signedUnit() { return unit() * 2.0f - 1.0f; }

private:
    static uint64_t mix(uint64_t z) {
        z = (z ^ (z >> 33)) * 0xff51afd7ed558ccdULL;
        z = (z ^ (z >> 33)) * 0xc4ceb9fe1a85ec53ULL;
        return z ^ (z >> 33);
    }

    uint64_t state_;
};

}  // namespace engine
