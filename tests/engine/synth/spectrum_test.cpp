/*
 * Checks the spectrum and the transform beneath it against answers known in advance. Pure tones
 * with a chosen bin and amplitude go through spectrum(), which must also throw for sizes it does
 * not support. fft() is called directly and compared with a sum worked out from the definition.
 */
#include "engine/synth/spectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

std::vector<float> sine(double hz, double amplitude, size_t n, int rate = 44100) {
    std::vector<float> s(n);
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<float>(amplitude * std::sin(2.0 * M_PI * hz * i / rate));
    return s;
}

struct ToneCase {
    size_t n;
    size_t bin;
    double amplitude;
};
void PrintTo(const ToneCase& p, std::ostream* os) { *os << "n " << p.n << ", bin " << p.bin; }

class SpectrumOfATone : public ::testing::TestWithParam<ToneCase> {};

// A tone centred on bin k (k * 44100 / 2n Hz) reads its amplitude there and little far away.
TEST_P(SpectrumOfATone, PeaksAtItsBinWithItsAmplitude) {
    const auto [n, bin, amplitude] = GetParam();
    // The n bins span 0 to 22050 Hz, so bin 41 of 1024 is 41 * 44100 / 2048, about 883 Hz.
    const double hz = bin * 44100.0 / (2.0 * n);
    const std::vector<float> samples = sine(hz, amplitude, n);
    std::vector<float> out(n, -1.0f);
    spectrum(samples.data(), n, out.data());
    EXPECT_EQ(static_cast<size_t>(std::max_element(out.begin(), out.end()) - out.begin()), bin);
    EXPECT_NEAR(out[bin], amplitude, amplitude * 0.01);
    for (size_t k = 0; k < n; ++k) {
        // Adding 8 to k instead of taking it from bin keeps the unsigned arithmetic from wrapping.
        // For bin 10 of 64, bins 0 to 1 and 19 to 63 are checked.
        if (k + 8 < bin || k > bin + 8) {
            ASSERT_LT(out[k], amplitude * 1e-3) << "leak into bin " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SpectrumOfATone,
                         ::testing::Values(ToneCase{64, 10, 1.0}, ToneCase{1024, 41, 0.5}, ToneCase{1024, 900, 0.25},
                                           ToneCase{8192, 3000, 0.8}));

TEST(Spectrum, RefusesSizesOutsidePowersOfTwoFrom64To8192) {
    std::vector<float> samples(16384), out(16384);
    // 100 and 1000 lie inside the range but are not powers of two; 16384 is a power of two but too
    // large.
    for (size_t n : {0u, 32u, 100u, 1000u, 16384u})
        EXPECT_THROW(spectrum(samples.data(), n, out.data()), std::invalid_argument) << n;
}

TEST(Fft, MatchesADirectTransform) {
    std::vector<std::complex<float>> data(32);
    for (size_t i = 0; i < data.size(); ++i) data[i] = {std::sin(0.7f * i) + 0.1f * i, std::cos(1.3f * i)};
    // fft() overwrites its argument, so the direct sum needs this copy.
    const std::vector<std::complex<float>> input = data;
    fft(data);
    for (size_t k = 0; k < data.size(); ++k) {
        // Summing in double keeps the reference's own rounding far below the 1e-3 tolerance.
        std::complex<double> sum = 0;
        for (size_t i = 0; i < input.size(); ++i)
            sum += std::complex<double>(input[i]) * std::polar(1.0, -2.0 * M_PI * double(k * i) / input.size());
        EXPECT_NEAR(data[k].real(), sum.real(), 1e-3);
        EXPECT_NEAR(data[k].imag(), sum.imag(), 1e-3);
    }
}

}  // namespace
}  // namespace engine
