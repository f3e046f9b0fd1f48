#pragma once

#include <array>
#include <cstddef>

namespace engine {

// Up to four band passes side by side on one source, summed with their own gains: the
// resonances of a mouth. They run in one pass over the samples so the four filters' work
// overlaps instead of waiting on each other.
class FormantBank {
public:
    static constexpr size_t maxBands = 4;

    FormantBank(size_t bands, int sampleRate);

    void setBand(size_t band, double centreHz, double q, double gain);
    void process(float* samples, int n);

private:
    size_t bands_;
    double sampleRate_;
    std::array<double, maxBands> b0_{}, a1_{}, a2_{}, gain_{};
    std::array<double, maxBands> z1_{}, z2_{};
    std::array<double, maxBands> centre_{}, q_{};
};

}  // namespace engine
