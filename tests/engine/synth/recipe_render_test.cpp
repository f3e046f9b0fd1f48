/*
 * Renders small JSON recipes and measures the samples that come out. Timing is checked through
 * clip length and the peak inside chosen stretches, pitch through the loudest spectrum bin, and
 * level through peaks and RMS. The expected figures follow from the numbers in the recipes, so the
 * two must change together. The loop tests render the same layers with and without looping, and
 * first show that the plain version really jumps.
 */
#include "synth_test_support.h"

#include <gtest/gtest.h>

#include <numeric>

namespace engine {
namespace {

using test::peakOf;
using test::render;

// SEED is a placeholder, so this is not valid JSON until withSeed has filled it in. The layers
// combine noise, crackle, wander and repeat jitter, so that many uses of randomness are compared
// at once. The fixed length keeps the clip size the same even when timeJitter moves the repeats.
constexpr const char* noisyRecipe = R"({"seed": SEED, "length": 0.45, "layers": [
    {"wave": "pink", "duration": 0.3, "filter": {"type": "bandpass", "cutoff": 900, "sweep": {"to": 3000}}},
    {"wave": "crackle", "density": 300, "duration": 0.3},
    {"wave": "saw", "pitch": "C4", "duration": 0.3, "wander": {"rate": 7, "depth": 2},
     "repeat": {"count": 3, "every": 0.05, "pitchJitter": 3, "gainJitter": 6, "timeJitter": 0.01}}]})";

std::string withSeed(int seed) {
    std::string text = noisyRecipe;
    // Replaces the first four-letter SEED; the lower-case "seed" key before it does not match.
    text.replace(text.find("SEED"), 4, std::to_string(seed));
    return text;
}

TEST(RecipeRender, SameRecipeGivesTheSameSamplesAndTheSeedChangesThem) {
    const AudioClip first = render(withSeed(7));
    const AudioClip again = render(withSeed(7));
    const AudioClip other = render(withSeed(8));
    // Without this, silent clips would pass the equality check below.
    ASSERT_GT(peakOf(first.samples), 0.01f);
    EXPECT_EQ(first.samples, again.samples);
    ASSERT_EQ(first.samples.size(), other.samples.size());
    EXPECT_NE(first.samples, other.samples);
}

TEST(RecipeRender, SineAt440HzPeaksInItsSpectrumBin) {
    const AudioClip clip = render(R"({"layers": [{"wave": "sine", "pitch": "A4", "duration": 0.5}]})");
    ASSERT_EQ(clip.sampleRate, 44100);
    // 1024 samples give 1024 bins over 0..22050 Hz: 21.5 Hz each, so 440 Hz lands in bin 20.
    EXPECT_EQ(test::loudestBin(clip.samples, 4096, 1024), 20u);
    EXPECT_NEAR(peakOf(clip.samples), 1.0f, 0.01f);
}

TEST(RecipeRender, LayersStartLastAndReleaseWhereTheRecipeSays) {
    const AudioClip clip = render(R"({"layers": [{"wave": "square", "pitch": 200, "start": 0.25, "duration": 0.5,
                                     "envelope": {"attack": 0.01, "release": 0.1}}]})");
    const int rate = clip.sampleRate;
    // Start 0.25 plus duration 0.5 plus release 0.1 gives 0.85 s: the release is added after the
    // duration, not taken out of it.
    EXPECT_EQ(clip.frames(), static_cast<int>(0.85 * rate));
    auto loudness = [&](double from, double to) {
        const auto a = clip.samples.begin() + static_cast<long>(from * rate);
        const auto b = clip.samples.begin() + static_cast<long>(to * rate);
        return peakOf(std::vector<float>(a, b));
    };
    EXPECT_EQ(loudness(0.0, 0.249), 0.0f);
    EXPECT_GT(loudness(0.3, 0.7), 0.9f);
    // A straight-line release would still be at about a tenth of full level at 0.84 s, so this
    // limit also requires a curve that falls faster.
    EXPECT_LT(loudness(0.84, 0.85), 0.01f);
}

// Found by fuzzing: a voice with no attack held for no time is only its release.
TEST(RecipeRender, AVoiceHeldForNoTimeIsItsRelease) {
    const AudioClip clip = render(
        R"({"layers": [{"wave": "square", "pitch": 200, "duration": 0, "envelope": {"attack": 0, "release": 0.1}}]})");
    // The held part adds nothing, so the 0.1 s release is the whole clip.
    EXPECT_EQ(clip.frames(), static_cast<int>(0.1 * clip.sampleRate));
    // With no attack the release has to start from full level, not from zero.
    EXPECT_GT(peakOf(clip.samples), 0.5f);
}

TEST(RecipeRender, NormaliseSetsThePeakAndGainScalesAfterIt) {
    const AudioClip loud = render(R"({"normalize": 0.5, "layers": [
        {"wave": "saw", "pitch": 100, "duration": 0.2, "gain": 12},
        {"wave": "noise", "duration": 0.2, "gain": 6}]})");
    EXPECT_NEAR(peakOf(loud.samples), 0.5f, 1e-4f);
    const AudioClip quieter = render(R"({"normalize": 0.5, "gain": -6, "layers": [
        {"wave": "saw", "pitch": 100, "duration": 0.2, "gain": 12},
        {"wave": "noise", "duration": 0.2, "gain": 6}]})");
    // A gain of -6 dB is a factor of 10^(-6/20) = 0.501187, so the peak drops from 0.5 to about
    // 0.2506. Applied before normalising, the gain would be undone and the peak would stay at 0.5.
    EXPECT_NEAR(peakOf(quieter.samples), 0.5f * 0.501187f, 1e-4f);
}

TEST(RecipeRender, NotesFollowTheTempoAndVelocity) {
    // At 120 BPM a beat is half a second: the second note starts at 1.0 s.
    const AudioClip clip = render(R"({"tempo": 120, "layers": [{"wave": "sine",
        "envelope": {"attack": 0.005, "release": 0.01},
        "notes": [["A4", 0, 1, 1.0], {"note": "A5", "start": 2, "duration": 1, "velocity": 0.5}]}]})");
    const int rate = clip.sampleRate;
    // The second note starts at beat 2, which is 1.0 s, lasts 0.5 s and releases for 0.01 s: 1.51
    // s in all.
    EXPECT_EQ(clip.frames(), static_cast<int>(1.51 * rate));
    EXPECT_EQ(test::loudestBin(clip.samples, static_cast<size_t>(0.1 * rate), 1024), 20u);
    // A5 is 880 Hz, and 880 / 21.5 is 40.9, so bin 41.
    EXPECT_EQ(test::loudestBin(clip.samples, static_cast<size_t>(1.1 * rate), 1024), 41u);
    // Both stretches run from 0.1 s to 0.4 s into their note, clear of attack and release, so
    // their peaks differ by velocity alone.
    const std::vector<float> firstNote(clip.samples.begin() + rate / 10, clip.samples.begin() + rate * 4 / 10);
    const std::vector<float> secondNote(clip.samples.begin() + rate * 11 / 10, clip.samples.begin() + rate * 14 / 10);
    EXPECT_NEAR(peakOf(secondNote) / peakOf(firstNote), 0.5f, 0.01f);
}

TEST(RecipeRender, LikeCopiesAnEarlierLayerAndOverridesWhatItNames) {
    const AudioClip twice = render(R"({"layers": [
        {"wave": "saw", "pitch": 300, "duration": 0.2, "filter": {"type": "lowpass", "cutoff": 800}},
        {"like": 0, "start": 0.2}]})");
    const int half = static_cast<int>(0.2 * twice.sampleRate);
    // The second layer starts at 0.2 s, so its sample 0 is sample half of the clip. Leaving off
    // 500 samples at the end keeps the closing part of each note out of the comparison.
    const std::vector<float> a(twice.samples.begin(), twice.samples.begin() + half - 500);
    const std::vector<float> b(twice.samples.begin() + half, twice.samples.end() - 500);
    // Starting at 1000 skips the onset. The 300 Hz wave repeats every 147 samples and 997 is not a
    // multiple of that, so the checks fall on different points of the cycle.
    for (size_t i = 1000; i < a.size(); i += 997) ASSERT_NEAR(a[i], b[i], 0.02f) << "at " << i;
}

TEST(RecipeRender, SweepMovesThePitchToItsTarget) {
    const AudioClip clip = render(R"({"layers": [{"wave": "sine", "pitch": 220, "duration": 1,
                                     "sweep": {"to": 880, "time": 0.5, "delay": 0.2}}]})");
    const int rate = clip.sampleRate;
    // 2048 samples: 10.8 Hz bins. Before the delay the tone is still 220 Hz; after, 880 Hz.
    EXPECT_EQ(test::loudestBin(clip.samples, 0, 2048), 20u);
    // The glide starts at 0.2 s and takes 0.5 s, so it is over at 0.7 s and this window sees a
    // steady 880 Hz.
    EXPECT_EQ(test::loudestBin(clip.samples, static_cast<size_t>(0.75 * rate), 2048), 82u);
}

TEST(RecipeRender, FormantsBringOutTheHarmonicsNearTheirCentres) {
    // A 200 Hz buzz through one narrow band at 1 kHz: its fifth harmonic becomes the loudest.
    // 2048 samples give bins of 10.8 Hz, so 1 kHz is bin 93.
    const AudioClip vowel = render(R"({"layers": [{"wave": "saw", "pitch": 200, "duration": 0.5,
                                      "formants": [{"cutoff": 1000, "q": 8}, {"cutoff": 2600, "q": 8, "gain": -30}]}]})");
    EXPECT_NEAR(static_cast<double>(test::loudestBin(vowel.samples, 8192, 2048)), 93.0, 1.0);
    const AudioClip moved = render(R"({"layers": [{"wave": "saw", "pitch": 200, "duration": 0.5,
                                      "formants": [{"cutoff": 600, "q": 8}]}]})");
    // 600 Hz is the third harmonic of 200 Hz, and 600 / 10.8 is about 56. The peak has moved with
    // the band while the pitch stayed the same.
    EXPECT_NEAR(static_cast<double>(test::loudestBin(moved.samples, 8192, 2048)), 56.0, 1.0);
}

TEST(RecipeRender, AVoiceCutOffLoudStillEndsWithoutAClick) {
    // The envelope is still at full level when the layer ends.
    const AudioClip clip = render(R"({"length": 0.3, "layers": [{"wave": "sine", "pitch": 300, "duration": 0.2,
                                     "envelope": [[0, 1], [0.2, 1]]}]})");
    const int end = static_cast<int>(0.2 * clip.sampleRate);
    // The last sample must already be near zero, so the renderer has to fade the voice within its
    // 0.2 s even though the envelope does not.
    EXPECT_LT(std::fabs(clip.samples[end - 1]), 0.01f);
    EXPECT_EQ(clip.samples[end + 10], 0.0f);
    // A full-level 300 Hz sine moves by at most 2 * pi * 300 / 44100, about 0.043, from one sample
    // to the next, so 0.05 leaves little room for anything steeper.
    EXPECT_LE(test::typicalLargeStep(clip.samples), 0.05f);
}

TEST(RecipeRender, FadeOutEndsInSilence) {
    const AudioClip clip = render(R"({"fadeOut": 0.1, "layers": [{"wave": "noise", "duration": 0.5}]})");
    // The last 100 samples are 2.3 ms of a 100 ms fade. A linear fade would still be near 0.02
    // where they begin, so the limit asks for a gentler landing.
    const std::vector<float> lastBit(clip.samples.end() - 100, clip.samples.end());
    EXPECT_LT(peakOf(lastBit), 0.001f);
    const std::vector<float> beforeFade(clip.samples.begin() + 1000, clip.samples.begin() + 5000);
    EXPECT_GT(peakOf(beforeFade), 0.9f);
}

// The layers field is a bare JSON list, which the test splices into two recipes that differ just
// in "loop".
struct LoopCase {
    const char* what;
    const char* layers;
};
void PrintTo(const LoopCase& p, std::ostream* os) { *os << p.what; }

class LoopJoin : public ::testing::TestWithParam<LoopCase> {};

// A steady 100 Hz tone over 1.0025 s ends a quarter cycle out of step with its start, and a
// rumble ends wherever the noise has wandered: both jump at the join unless the loop is made.
TEST_P(LoopJoin, EndMeetsStartWithoutAJump) {
    const std::string layers = GetParam().layers;
    const AudioClip plain = render(R"({"length": 1.0025, "layers": )" + layers + "}");
    const AudioClip looped = render(R"({"length": 1.0025, "loop": true, "layers": )" + layers + "}");
    ASSERT_EQ(plain.frames(), looped.frames());
    // Checks the material itself: if the plain clip did not jump at the join, a smooth looped clip
    // would say nothing about looping.
    EXPECT_GT(test::joinStep(plain.samples), 4.0f * test::typicalLargeStep(plain.samples))
        << "plain join too smooth to prove anything";
    // The join may be hardly steeper than the large steps the sound makes anyway, so the limit
    // adapts to smooth and harsh material alike.
    EXPECT_LE(test::joinStep(looped.samples), 1.1f * test::typicalLargeStep(looped.samples));
    // The crossfade keeps the level through the join instead of dipping or swelling.
    const std::vector<float> head(looped.samples.begin(), looped.samples.begin() + 4410);
    const std::vector<float> middle(looped.samples.begin() + 20000, looped.samples.begin() + 24410);
    const auto rms = [](const std::vector<float>& v) {
        return std::sqrt(std::inner_product(v.begin(), v.end(), v.begin(), 0.0) / v.size());
    };
    // Compares the first 0.1 s with an equally long stretch from the middle of the clip; a poor
    // crossfade would show as a different level near the join.
    EXPECT_NEAR(rms(head) / rms(middle), 1.0, 0.2);
}

// An attack of 0 lets each sound begin at full level, since a fade-in would hide the jump in the
// plain clip. The last argument names each test after its case, so those names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Material, LoopJoin,
    ::testing::Values(LoopCase{"tone",
                               R"([{"wave": "sine", "pitch": 100, "duration": 1.0025, "envelope": {"attack": 0}}])"},
                      LoopCase{"rumble", R"([{"wave": "brown", "duration": 1.0025, "envelope": {"attack": 0},
                               "filter": {"type": "lowpass", "cutoff": 200}, "gain": 12}])"},
                      LoopCase{"buzz", R"([{"wave": "saw", "pitch": 180, "duration": 1.0025, "envelope": {"attack": 0},
                             "vibrato": {"rate": 5.3, "depth": 0.5}, "tremolo": {"rate": 27, "depth": 0.5}}])"}),
    [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace engine
