// The audio model: sources play on real time, the mixer scales groups by decibels, the
// listener's mix and spectrum, and microphone capture into a ring clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/audio_scripted_microphone.h"
#include "engine/core/audio_system.h"
#include "engine/synth/load_sound.h"
#include "engine/synth/wav_file.h"

#include <unistd.h>

using namespace engine;

namespace {

// Runs an engine with the game's assets in fixed frames of a sixtieth of a second and compares
// audio state with arithmetic done by hand. Sources play test clips whose samples are known, and
// each frame moves 735 samples at 44100 Hz, so playheads, output buffers and ring positions can be
// predicted. The fixture holds the engine and its audio system, and the microphone tests build on
// it with a scripted device that is fed samples before a capture starts. The last test leaves the
// fixture and compares sounds rendered by background workers with one made directly.
constexpr double kFrame = 1.0 / 60.0;

std::shared_ptr<AudioClip> sine(double hz, double seconds, int rate = 44100, float amplitude = 0.5f) {
    auto c = std::make_shared<AudioClip>();
    c->name = "sine";
    c->sampleRate = rate;
    c->samples.resize(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < c->samples.size(); ++i)
        c->samples[i] = amplitude * static_cast<float>(std::sin(2 * M_PI * hz * static_cast<double>(i) / rate));
    return c;
}

// Every sample different, so a read from the wrong place shows.
std::vector<float> ramp(std::size_t n) {
    std::vector<float> v(n);
    // Values run from 0.01 to 0.9091 and repeat every 1000 samples. None of them is zero, so an
    // exact 0.0f in a buffer means silence and not clip data.
    for (std::size_t i = 0; i < n; ++i) v[i] = 0.01f + 0.9f * static_cast<float>(i % 1000) / 1000.0f;
    return v;
}

class Audio : public ::testing::Test {
protected:
    AudioSource& source(std::shared_ptr<const AudioClip> clip, const std::string& name = "Zvuk") {
        auto& s = e.addComponent<AudioSource>(e.createObject(name));
        s.setClip(std::move(clip));
        return s;
    }
    void frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) e.step(dt);
    }
    // Real seconds until the source stops, in whole frames; -1 when it is still playing after `limit`.
    double secondsUntilStopped(const AudioSource& s, double limit) {
        // The state is looked at only after each whole step, so the result is a multiple of kFrame
        // and can lie up to a frame past the true end.
        for (int i = 1; i * kFrame <= limit; ++i) {
            e.step(kFrame);
            if (!s.isPlaying()) return i * kFrame;
        }
        return -1;
    }
    int linesContaining(const std::string& text) {
        // Counts lines, not occurrences: a line holding the text twice still counts once.
        return static_cast<int>(std::count_if(e.log().lines().begin(), e.log().lines().end(),
                                              [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }

    // Must stay above `audio`: members are initialised in the order they are declared, and `audio`
    // is taken from this engine.
    Engine e{MACA_SOURCE_ASSETS};
    AudioSystem& audio = *e.system<AudioSystem>();
};

TEST_F(Audio, PlayPauseAndStopMoveThePlayheadAsExpected) {
    auto& s = source(sine(440, 1));
    EXPECT_FALSE(s.isPlaying());
    s.play();
    // 12 frames of 1/60 s make 0.2 s. The 12 paused frames below add nothing, and 6 more after
    // unpause bring the playhead to 0.3 s.
    frames(12);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.2, 1e-4);
    s.pause();
    frames(12);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    EXPECT_NEAR(s.time(), 0.2, 1e-4);
    s.unpause();
    frames(6);
    EXPECT_NEAR(s.time(), 0.3, 1e-4);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0);
    EXPECT_DOUBLE_EQ(s.clipLength(), 1.0);
}

struct Playback {
    float pitch;
    bool loop;
    // For a one-shot this is the 0.5 s clip length divided by pitch: 0.25 at pitch 2, 1.0 at pitch
    // 0.5.
    double expectStop;  // real seconds; -1: still playing after three clip lengths
};
// GoogleTest finds this by argument lookup, so it has to share a namespace with Playback; failures
// then show the row in words instead of raw bytes.
void PrintTo(const Playback& p, std::ostream* os) { *os << "pitch " << p.pitch << (p.loop ? ", looping" : ""); }

class Runs : public Audio, public ::testing::WithParamInterface<Playback> {};

TEST_P(Runs, AOneShotEndsAfterItsLengthOverPitchAndALoopGoesOn) {
    const Playback r = GetParam();
    auto& s = source(sine(440, 0.5));
    s.pitch = r.pitch;
    s.loop = r.loop;
    s.play();
    // 1.5 s is three lengths of the clip and also longer than the slowest one-shot, which needs
    // 1.0 s, so -1 can only mean that the source kept going.
    const double stopped = secondsUntilStopped(s, 1.5);
    if (r.expectStop < 0) {
        EXPECT_EQ(stopped, -1);
        EXPECT_TRUE(s.isPlaying());
        EXPECT_LT(s.time(), 0.5);  // wrapped round
    } else {
        // The stop shows only at the end of a frame, hence one frame of tolerance; the 1e-9
        // absorbs rounding in the product i * kFrame.
        EXPECT_NEAR(stopped, r.expectStop, kFrame + 1e-9);
        EXPECT_EQ(s.time(), 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Runs,
                         ::testing::Values(Playback{1.0f, false, 0.5}, Playback{2.0f, false, 0.25},
                                           Playback{0.5f, false, 1.0}, Playback{1.0f, true, -1},
                                           Playback{2.0f, true, -1}));

TEST_F(Audio, ATimeScaleOfZeroDoesNotStopOrSlowAudio) {
    auto& s = source(sine(440, 1));
    s.play();
    // Stops game time only. The 30 frames still carry 0.5 s of real time, and that is what the
    // playhead must follow.
    e.time().timeScale = 0;
    frames(30);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.5, 1e-4);
}

TEST_F(Audio, PlayRestartsFromTheStartAndCountsEachPlay) {
    auto& s = source(sine(440, 1));
    s.play();
    frames(20);
    const auto first = s.playId();
    s.play();
    // No frame runs between the second play and these checks, so the playhead must be back at
    // exactly 0 from about 0.33 s at once, not at the next step.
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0);
    EXPECT_GT(s.playId(), first);
}

TEST_F(Audio, OutputDataIsTheClipBehindThePlayheadTimesVolume) {
    auto clip = std::make_shared<AudioClip>();
    clip->samples = ramp(44100);
    auto& s = source(clip);
    s.volume = 0.5f;
    s.play();
    frames(1);  // 735 samples sent out
    // Filled with -1 so that the zeros expected below must have been written by getOutputData and
    // cannot be left over from the vector.
    std::vector<float> out(1024, -1);
    s.getOutputData(out.data(), 1024);
    // The newest sample is last in the buffer. After 735 samples, out[1023] holds clip sample 734,
    // out[289] holds sample 0, and out[288] is before the start.
    EXPECT_NEAR(out[1023], 0.5f * clip->samples[734], 1e-4);
    EXPECT_NEAR(out[1023 - 734], 0.5f * clip->samples[0], 1e-4);
    EXPECT_EQ(out[1023 - 735], 0.0f);  // before the sound began
    EXPECT_EQ(out[0], 0.0f);

    // No frame is stepped after muting, so mute has to act when the buffer is read, even on
    // samples that were already played.
    s.mute = true;
    s.getOutputData(out.data(), 1024);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }));
}

struct Level {
    float dB;
    // Linear factor 10^(dB/20): -6 dB gives 0.501 and -20 dB gives 0.1. At -80 dB the formula
    // would give 0.0001, within the test's tolerance of the 0 listed here.
    float gain;
};
void PrintTo(const Level& p, std::ostream* os) { *os << p.dB << " dB"; }

class Levels : public Audio, public ::testing::WithParamInterface<Level> {};

TEST_P(Levels, AnExposedDecibelParameterScalesItsGroup) {
    // Exposing ties the parameter name to a group and has to come first, because setFloat returns
    // false for a name that was not exposed.
    audio.mixer().expose("PricanjeVolume", "Pricanje");
    auto& s = source(sine(440, 1));
    s.mixerGroup = "Pricanje";
    ASSERT_TRUE(audio.mixer().setFloat("PricanjeVolume", GetParam().dB));
    // Starts at a value that no row of the table uses, so the comparison passes only if getFloat
    // wrote to it. The decibels come back as set, even -100, whose gain is 0.
    float back = 1;
    ASSERT_TRUE(audio.mixer().getFloat("PricanjeVolume", back));
    EXPECT_EQ(back, GetParam().dB);
    EXPECT_NEAR(audio.effectiveVolume(s), GetParam().gain, 2e-3);
}

INSTANTIATE_TEST_SUITE_P(Table, Levels,
                         ::testing::Values(Level{0, 1}, Level{-6, 0.501f}, Level{-20, 0.1f}, Level{-80, 0},
                                           Level{-100, 0}));

TEST_F(Audio, TheMixerRefusesParametersNobodyExposedAndMuteSilences) {
    EXPECT_FALSE(audio.mixer().setFloat("Volume", -80));
    auto& s = source(sine(440, 1));
    s.volume = 0.8f;
    EXPECT_FLOAT_EQ(audio.effectiveVolume(s), 0.8f);
    // Listener volume multiplies the source's own: 0.8 * 0.5 = 0.4. The source has no mixer group
    // set here, so no decibel parameter takes part.
    audio.setListenerVolume(0.5f);
    EXPECT_FLOAT_EQ(audio.effectiveVolume(s), 0.4f);
    s.mute = true;
    EXPECT_EQ(audio.effectiveVolume(s), 0.0f);
}

TEST_F(Audio, TheListenerSpectrumOfA440HzSourcePeaksAtItsBin) {
    auto& s = source(sine(440, 1));
    s.loop = true;
    s.mixerGroup = "Pricanje";
    audio.mixer().expose("PricanjeVolume", "Pricanje");
    s.play();
    // 5 frames send 3675 samples, enough to fill the 2048 that 1024 bins are computed from.
    frames(5);
    std::vector<float> bins(1024);
    ASSERT_TRUE(audio.spectrum(bins.data(), 1024));
    const auto peak = std::max_element(bins.begin(), bins.end()) - bins.begin();
    // 440 * 2048 / 44100 is 20.43, which rounds to bin 20 at about 430.7 Hz; bin 21 lies at about
    // 452.2 Hz.
    EXPECT_EQ(peak, std::lround(440.0 * 2048 / 44100));  // bin k sits at k * 44100 / 2048 Hz
    EXPECT_GT(bins[static_cast<std::size_t>(peak)], 0.3f);

    audio.mixer().setFloat("PricanjeVolume", -80);  // the group is silent: the listener hears nothing
    // Read again without stepping a frame: the new group level must apply to samples that have
    // already been played.
    audio.spectrum(bins.data(), 1024);
    EXPECT_LT(*std::max_element(bins.begin(), bins.end()), 1e-6f);
    // 1000 is not a power of two, and the call reports the refusal through its result.
    EXPECT_FALSE(audio.spectrum(bins.data(), 1000));
}

TEST_F(Audio, AClipThatCannotLoadLogsOneLineAndStaysSilent) {
    auto& s = e.addComponent<AudioSource>(e.createObject("Zvuk"));
    s.setClipPath("sounds/no_such_sound.json");
    s.play();
    // Two frames, so that an attempt to load again on each frame would show up as a second log
    // line. The single line has to name both the clip and the object.
    frames(2);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(linesContaining("sounds/no_such_sound.json"), 1);
    EXPECT_EQ(linesContaining("/Zvuk"), 1);

    s.setClipPath("sounds/mrrp.json");  // a recipe from the game's assets
    ASSERT_NE(s.clip(), nullptr);
    EXPECT_GT(s.clipLength(), 0.0);
}

TEST_F(Audio, ASceneSetsSourcesAndExposesMixerParameters) {
    e.resources().setRoot(std::string(MACA_TEST_DATA) + "/audio");
    // Put in before the scene loads, so that the name already resolves to a clip in memory and
    // needs no sound file.
    e.resources().putClip("beep", sine(440, 1));
    e.loadScene("radio");
    auto* radio = e.find("Radio")->getComponent<AudioSource>();
    EXPECT_TRUE(radio->isPlaying());  // play on awake
    EXPECT_TRUE(radio->loop);
    EXPECT_FLOAT_EQ(radio->volume, 0.5f);
    // Succeeds only if loading the scene exposed the parameter, since the test never does so
    // itself. At -80 dB the volume must be exactly 0, not 0.5 * 0.0001.
    ASSERT_TRUE(audio.mixer().setFloat("PricanjeVolume", -80));
    EXPECT_EQ(audio.effectiveVolume(*radio), 0.0f);
    EXPECT_FALSE(e.find("Broken")->getComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(linesContaining("sounds/missing.json"), 1);

    // Hiding the object stops the sound; showing it again plays it afresh.
    const auto id = radio->playId();
    radio->gameObject().setActive(false);
    EXPECT_FALSE(radio->isPlaying());
    radio->gameObject().setActive(true);
    EXPECT_TRUE(radio->isPlaying());
    EXPECT_GT(radio->playId(), id);
}

// ---- the microphone ---------------------------------------------------------------

class Mic : public Audio {
protected:
    // The audio system takes ownership of the device and returns a reference to it. The cast is
    // valid because the object behind it is the ScriptedMicrophone made in this very expression.
    ScriptedMicrophone& feed = static_cast<ScriptedMicrophone&>(
        audio.setMicrophoneBackend(std::make_unique<ScriptedMicrophone>()));
    Microphone& mic = audio.microphone();
};

TEST_F(Mic, CaptureFillsTheRingAtTheSampleRateThenHearsSilence) {
    const auto voice = ramp(12000);  // 1.5 s at 8 kHz
    feed.queue(voice, 8000);
    auto clip = mic.start("", true, 1, 8000);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frames(), 8000);
    EXPECT_TRUE(mic.isRecording(ScriptedMicrophone::kDeviceName));

    // 30 frames are 0.5 s, or 4000 samples at 8 kHz. The position may be off by one, so the
    // comparison stops 10 samples short of it.
    frames(30);
    EXPECT_NEAR(mic.getPosition(""), 4000, 1);
    EXPECT_EQ(mic.recordingClip(), clip.get());
    EXPECT_TRUE(std::equal(voice.begin(), voice.begin() + 3990, clip->samples.begin()));

    frames(36);  // 1.1 s: the ring has wrapped
    // 66 frames give 8800 samples: the position wraps to 800 in the ring of 8000, while
    // framesCaptured goes on counting. Voice samples from 8000 on now overwrite the start of the
    // clip.
    EXPECT_NEAR(mic.getPosition(""), 800, 1);
    EXPECT_NEAR(static_cast<double>(mic.framesCaptured()), 8800, 1);
    EXPECT_TRUE(std::equal(voice.begin() + 8000, voice.begin() + 8790, clip->samples.begin()));

    frames(54);  // 2 s: the voice ended at 1.5 s, the second half of the ring is quiet
    // The voice ends at sample 12000, which is ring index 4000. Silence must be written over the
    // first lap's voice from there on, not just leave it standing.
    EXPECT_TRUE(std::all_of(clip->samples.begin() + 4010, clip->samples.end(), [](float v) { return v == 0.0f; }));
    mic.end("");
    EXPECT_FALSE(mic.isRecording(""));
    EXPECT_EQ(mic.getPosition(""), 0);
}

TEST_F(Mic, ACaptureThatDoesNotLoopStopsWhenItsClipIsFull) {
    const auto voice = ramp(12000);
    feed.queue(voice, 8000);
    auto clip = mic.start("", false, 1, 8000);
    // 72 frames are 1.2 s, past the end of the 1 s clip but short of the 1.5 s of queued voice, so
    // it is the full clip that ends the capture and closes the device.
    frames(72);
    EXPECT_FALSE(mic.isRecording(""));
    EXPECT_FALSE(feed.isOpen());
    EXPECT_TRUE(std::equal(voice.begin(), voice.begin() + 8000, clip->samples.begin()));
}

TEST_F(Mic, ASourcePlayingTheCaptureHearsItLive) {
    feed.queue(std::vector<float>(44100, 0.25f), 44100);
    // The source shares the clip that the capture is still writing to; a copy taken here would
    // never receive the voice.
    auto& s = source(mic.start("", true, 10, 44100));
    s.loop = true;
    s.play();
    // The newest 256 samples all lie within the last frame's 735, so each frame's capture must be
    // in the clip before playback reads that stretch.
    frames(3);
    std::vector<float> out(256);
    s.getOutputData(out.data(), 256);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return std::abs(v - 0.25f) < 1e-3f; }));
}

TEST_F(Mic, AWavFileAtAnotherRateIsResampledToTheCaptureRate) {
    AudioClip wav;
    wav.sampleRate = 8000;
    wav.samples = ramp(4000);
    const auto path = std::filesystem::temp_directory_path() / "maca_audio_test_voice.wav";
    ASSERT_TRUE(writeWav(path.string(), wav));
    feed.queue(readWav(path.string()));
    std::filesystem::remove(path);

    auto clip = mic.start(ScriptedMicrophone::kDeviceName, true, 2, 16000);
    frames(60);
    // Going from 8000 to 16000 Hz puts file sample k at clip index 2k. The file's 4000 samples end
    // at index 8000, and the 60 frames capture 16000, so index 8100 was reached by the capture.
    for (std::size_t k : {0u, 10u, 1999u, 3998u})
        EXPECT_NEAR(clip->samples[2 * k], wav.samples[k], 1e-3) << k;  // 16-bit file: small rounding
    EXPECT_EQ(clip->samples[8100], 0.0f);                              // after the file: silence
}

TEST_F(Mic, WithoutAMicrophoneStartFailsWithOneLine) {
    // `mic` goes on working with the new backend, but `feed` still refers to the one replaced
    // here, so this test must not use it from now on.
    audio.setMicrophoneBackend(std::make_unique<SilentMicrophone>());
    EXPECT_TRUE(mic.devices().empty());
    EXPECT_EQ(mic.start("", true, 10, 44100), nullptr);
    EXPECT_EQ(linesContaining("microphone"), 1);
    EXPECT_FALSE(mic.isRecording(""));
}

TEST_F(Mic, TheScriptedDeviceReportsItsNameAndRates) {
    feed.setCaps(16000, 48000);
    ASSERT_EQ(mic.devices(), std::vector<std::string>{ScriptedMicrophone::kDeviceName});
    int lo = -1, hi = -1;
    EXPECT_TRUE(mic.getDeviceCaps(ScriptedMicrophone::kDeviceName, lo, hi));
    EXPECT_EQ(lo, 16000);
    EXPECT_EQ(hi, 48000);
    EXPECT_FALSE(mic.getDeviceCaps("Other", lo, hi));
}

}  // namespace

namespace {

// Sounds made in the background: one asked for before any worker reached it, and one asked for
// while others are queued, both come back as the foreground would make them.
TEST(BackgroundSounds, ASoundAskedForBeforeItsTurnIsTheSameAsOneMadeAtOnce) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running side by side out of each other's directory;
    // leftovers under the same name are cleared first.
    const fs::path root = fs::temp_directory_path() / ("maca-bg-sounds-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path recipes = fs::path(MACA_SOURCE_ASSETS) / "sounds";
    std::vector<std::string> names;
    for (const char* r : {"ask_meow", "bleh_meow", "button_click", "ask_meow", "bleh_meow", "button_click"}) {
        const std::string name = "s" + std::to_string(names.size()) + ".json";
        // Three recipes copied under six names, s0.json to s5.json, so that each name is a
        // separate sound to render.
        fs::copy_file(recipes / (std::string(r) + ".json"), root / name);
        names.push_back(name);
    }
    Resources res(root.string());
    res.renderInBackground(names);
    // The last one is at the back of the queue: asking now makes it here rather than waiting.
    std::string error;
    auto last = res.clip(names.back(), &error);
    ASSERT_NE(last, nullptr) << error;
    const AudioClip fresh = loadSound((root / names.back()).string());
    // Compares samples exactly, so rendering a recipe must give the same result each time,
    // whichever thread does it.
    EXPECT_EQ(last->samples, fresh.samples);
    for (const auto& n : names) EXPECT_NE(res.clip(n, &error), nullptr) << n << ": " << error;
    // Only after every name has been asked for, because rendering still needs the recipe files
    // until then.
    fs::remove_all(root);
}

}  // namespace
