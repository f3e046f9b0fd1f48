/*
 * Checks the plucked string by measuring the sound it makes. For tuning, each clip's period is
 * found by autocorrelation and compared in cents with the note's frequency. For tone, a dull and a
 * bright pluck of the same pitch are compared by level over time and by their share of
 * high-frequency energy.
 */
#include "engine/synth/note_frequency.h"
#include "engine/synth/plucked_string.h"
#include "synth_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace engine {
namespace {

// The lag with the strongest autocorrelation, refined between samples: the string's period.
double measuredFrequency(const std::vector<float>& s, int rate, double expectedHz) {
    const int from = rate / 20, length = rate / 10;
    // The search covers lags within a factor of 1.5 of the expected period, so a lag of two
    // periods, which correlates almost as well, stays out of reach. For 440 Hz at 44100 that is 66
    // to 150, around a true period of 100.2.
    const int lo = static_cast<int>(rate / (expectedHz * 1.5)), hi = static_cast<int>(rate / (expectedHz / 1.5));
    auto correlation = [&](int lag) {
        double sum = 0.0;
        for (int i = 0; i < length; ++i) sum += static_cast<double>(s[from + i]) * s[from + i + lag];
        return sum;
    };
    int best = lo;
    for (int lag = lo; lag <= hi; ++lag)
        if (correlation(lag) > correlation(best)) best = lag;
    const double a = correlation(best - 1), b = correlation(best), c = correlation(best + 1);
    // Fits a parabola through the peak and its two neighbours: 0.8, 1.0, 0.9 gives an offset of
    // 0.17. C7 has a period of about 21 samples, where one whole sample is some 80 cents, so
    // integer lags could not show a 3 cent error.
    const double offset = 0.5 * (a - c) / (a - 2.0 * b + c);
    return rate / (best + offset);
}

class PluckTuning : public ::testing::TestWithParam<const char*> {};

TEST_P(PluckTuning, RingsAtTheNotesPitch) {
    const double hz = noteFrequency(GetParam());
    const AudioClip clip = pluck(hz, 0.5);
    // Within 3 cents: the fractional delay keeps high notes in tune too.
    EXPECT_NEAR(1200.0 * std::log2(measuredFrequency(clip.samples, clip.sampleRate, hz) / hz), 0.0, 3.0);
}

INSTANTIATE_TEST_SUITE_P(Keys, PluckTuning, ::testing::Values("C3", "A3", "C4", "F#4", "A4", "C5", "E6", "C7"));

double rms(const std::vector<float>& s, double from, double to, int rate) {
    const auto a = s.begin() + static_cast<long>(from * rate), b = s.begin() + static_cast<long>(to * rate);
    // Times are in seconds, and to must lie after from, since the sum is divided by the number of
    // samples.
    return std::sqrt(std::inner_product(a, b, a, 0.0) / static_cast<double>(b - a));
}

TEST(Pluck, DiesAwayAndBrightnessKeepsTheHighPartials) {
    const AudioClip dull = pluck(220.0, 1.5, 0.1);
    const AudioClip bright = pluck(220.0, 1.5, 0.9);
    EXPECT_EQ(dull.frames(), static_cast<int>(1.5 * 44100));
    EXPECT_LE(test::peakOf(bright.samples), 1.0f);
    EXPECT_LT(rms(dull.samples, 1.0, 1.2, 44100), 0.5 * rms(dull.samples, 0.0, 0.2, 44100));
    EXPECT_EQ(dull.samples.back(), 0.0f);

    // Energy above 2 kHz compared with the total, early in the note.
    auto brightness = [](const AudioClip& c) {
        std::vector<float> bins(1024);
        spectrum(c.samples.data() + 2000, 1024, bins.data());
        double high = 0.0, all = 0.0;
        // Bin 0 is left out so that a constant offset does not count as energy.
        for (size_t k = 1; k < bins.size(); ++k) {
            all += bins[k] * bins[k];
            if (k * 44100.0 / 2048.0 > 2000.0) high += bins[k] * bins[k];
        }
        return high / all;
    };
    EXPECT_GT(brightness(bright), 4.0 * brightness(dull));
}

}  // namespace
}  // namespace engine
