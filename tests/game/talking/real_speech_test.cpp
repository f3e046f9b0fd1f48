// A spoken phrase (made with espeak-ng, tests/data/audio/hello_kitty.wav) goes into the
// microphone; what the game plays is recorded and measured: she says it back 1.4 times higher
// and 1.4 times faster, with her mouth moving while she speaks and still once she is quiet.
#include <algorithm>
#include <filesystem>

#include "engine/synth/wav_file.h"
#include "talking_fixture.h"

namespace {

// The loud stretch of a sound: windows of 20 ms whose RMS passes a tenth of the loudest.
struct Span {
    double from = -1, to = -1;
    double length() const { return to - from; }
};

std::vector<double> rmsWindows(const std::vector<float>& s, int rate, double window) {
    const std::size_t n = static_cast<std::size_t>(rate * window);
    std::vector<double> out;
    for (std::size_t i = 0; i + n <= s.size(); i += n) {
        double sum = 0;
        for (std::size_t k = i; k < i + n; ++k) sum += double(s[k]) * s[k];
        out.push_back(std::sqrt(sum / n));
    }
    return out;
}

Span loudSpan(const std::vector<float>& s, int rate) {
    const double w = 0.02;
    const auto rms = rmsWindows(s, rate, w);
    const double peak = rms.empty() ? 0 : *std::max_element(rms.begin(), rms.end());
    Span sp;
    for (std::size_t i = 0; i < rms.size(); ++i)
        if (rms[i] > peak * 0.1) {
            if (sp.from < 0) sp.from = i * w;
            sp.to = (i + 1) * w;
        }
    return sp;
}

// The median fundamental of the voiced 40 ms windows, by autocorrelation (60 to 600 Hz).
double medianPitch(const std::vector<float>& s, int rate) {
    const std::size_t n = static_cast<std::size_t>(rate * 0.04);
    const auto rms = rmsWindows(s, rate, 0.04);
    const double peak = rms.empty() ? 0 : *std::max_element(rms.begin(), rms.end());
    std::vector<double> pitches;
    for (std::size_t w = 0; w < rms.size(); ++w) {
        if (rms[w] < peak * 0.3) continue;
        const float* x = s.data() + w * n;
        double best = 0;
        int bestLag = 0;
        for (int lag = rate / 600; lag <= rate / 60; ++lag) {
            double num = 0, a = 0, b = 0;
            for (std::size_t k = 0; k + lag < n; ++k) {
                num += double(x[k]) * x[k + lag];
                a += double(x[k]) * x[k];
                b += double(x[k + lag]) * x[k + lag];
            }
            const double r = num / std::sqrt(a * b + 1e-12);
            if (r > best) {
                best = r;
                bestLag = lag;
            }
        }
        if (best > 0.6 && bestLag > 0) pitches.push_back(double(rate) / bestLag);
    }
    if (pitches.empty()) return 0;
    std::sort(pitches.begin(), pitches.end());
    return pitches[pitches.size() / 2];
}

TEST_F(Talking, SheRepeatsARealPhraseHigherAndFasterWithHerMouthMoving) {
    const engine::AudioClip voice = engine::readWav(std::string(MACA_TEST_DATA) + "/audio/hello_kitty.wav");
    std::vector<float> mono(voice.samples.begin(), voice.samples.end());
    const Span said = loudSpan(mono, voice.sampleRate);
    const double saidPitch = medianPitch(mono, voice.sampleRate);
    ASSERT_GT(said.length(), 1.0);
    ASSERT_GT(saidPitch, 60);

    mic->queue(voice);
    const auto wav = (std::filesystem::temp_directory_path() / "maca_real_speech.wav").string();
    const int rate = audio().outputRate();
    g.host().soundRecorder().start(wav, rate);
    slusanje->setActive(true);

    // Frame by frame: when playback starts, and the mouth with the time it was at.
    double playbackAt = -1;
    std::vector<std::pair<double, float>> mouth;
    for (int i = 0; i < 60 * 25 && slusanje->activeSelf(); ++i) {
        g.frames(1);
        const double now = g.host().soundRecorder().clip().length();
        if (playbackAt < 0 && uho->prestaoSnimanje) playbackAt = now;
        if (playbackAt >= 0) mouth.push_back({now - playbackAt, usta()});
    }
    ASSERT_FALSE(slusanje->activeSelf()) << "the cycle never ended";
    ASSERT_GE(playbackAt, 0) << "she never repeated";
    std::string err;
    ASSERT_TRUE(g.host().soundRecorder().stop(&err)) << err;

    const engine::AudioClip heard = engine::readWav(wav);
    std::vector<float> repeated(heard.samples.begin() + static_cast<long>(playbackAt * rate), heard.samples.end());
    const Span back = loudSpan(repeated, rate);
    ASSERT_GT(back.length(), 0.3) << "nothing loud in the playback";
    const double backPitch = medianPitch(repeated, rate);
    std::cerr << "said " << said.length() << " s at " << saidPitch << " Hz; repeated " << back.length() << " s at "
              << backPitch << " Hz\n";
    EXPECT_NEAR(back.length(), said.length() / 1.4, 0.15 * said.length() / 1.4);
    EXPECT_NEAR(backPitch / saidPitch, 1.4, 0.1);

    // The mouth moved while she spoke, and was still once the voice was over.
    float open = 0, after = 0;
    for (auto [t, v] : mouth) {
        if (t >= back.from && t <= back.to) open = std::max(open, v);
        if (t > back.to + 0.15) after = std::max(after, v);
    }
    EXPECT_GT(open, 0.2f);
    EXPECT_LT(after, 0.05f);
    std::filesystem::remove(wav);
}

}  // namespace
