/*
 * Tests sound that is read from a clip and queued on an OpenAL source in small chunks. ClipReader
 * is tested first on its own, with clips whose sample values tell their position, then
 * StreamedSound on an actual device, where pump() must be called regularly to refill the buffers
 * that have played. Last, a loopback device renders the streamed sound and the same clip held in
 * one buffer, and the two outputs must agree. The tests that need a device are skipped when there
 * is none.
 */
#include "desktop/streamed_sound.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <gtest/gtest.h>

#include <SFML/Audio.hpp>
#include <chrono>
#include <cmath>
#include <thread>

namespace desktop {
namespace {

// Frame i of channel c is i * 10 + c, as 16-bit samples: what came out says where it came from.
std::shared_ptr<engine::AudioClip> countingClip(int frames, int channels, int rate = 44100) {
    auto c = std::make_shared<engine::AudioClip>();
    c->channels = channels;
    c->sampleRate = rate;
    // Dividing by 32767 undoes the scaling of the 16-bit conversion, so small values come back as
    // the same integers. From frame 3277 on the value passes 1.0 and is clamped, so the long clips
    // below serve only for counting frames and not for checking content.
    for (int i = 0; i < frames; ++i)
        for (int ch = 0; ch < channels; ++ch) c->samples.push_back(static_cast<float>(i * 10 + ch) / 32767.0f);
    return c;
}

// Collects what the reader gives in reads of `chunk` frames, stopping at the first read that gives
// none. maxChunks is needed for looping clips, which never run out.
std::vector<int> readAll(ClipReader& r, std::size_t chunk, int channels, int maxChunks) {
    std::vector<int> out;
    std::vector<int16_t> buf(chunk * static_cast<std::size_t>(channels));
    for (int k = 0; k < maxChunks; ++k) {
        const std::size_t n = r.read(buf.data(), chunk);
        if (n == 0) break;
        // n counts frames, so it is multiplied by the channels. Only that part is copied, because
        // after a short read the rest of the buffer holds samples of the read before.
        out.insert(out.end(), buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(n) * channels);
    }
    return out;
}

TEST(ClipReader, ReadsFromItsStartToTheEndOrRoundAgain) {
    struct Case {
        const char* name;
        int frames, channels;
        std::size_t start, chunk;
        bool loop;
        int chunks;
        std::vector<int> expected;
    };
    // Start and chunk are in frames, not samples: the stereo case starts at frame 1, so its first
    // pair is 10, 11. The looping mono case reads 10, 20, 0, 10 and then 20, 0, 10, 20, wrapping
    // in the middle of both chunks.
    const std::vector<Case> cases = {
        {"whole, in chunks that do not divide it", 5, 1, 0, 2, false, 10, {0, 10, 20, 30, 40}},
        {"from the middle", 5, 1, 3, 4, false, 10, {30, 40}},
        {"past the end gives nothing", 5, 1, 9, 4, false, 10, {}},
        {"looping wraps inside a chunk", 3, 1, 1, 4, true, 2, {10, 20, 0, 10, 20, 0, 10, 20}},
        {"stereo keeps its pairs", 3, 2, 1, 2, true, 2, {10, 11, 20, 21, 0, 1, 10, 11}},
        {"an empty clip never loops forever", 0, 1, 0, 4, true, 3, {}},
    };
    for (const Case& c : cases) {
        ClipReader r(countingClip(c.frames, c.channels), c.start, c.loop);
        EXPECT_EQ(readAll(r, c.chunk, c.channels, c.chunks), c.expected) << c.name;
        // An empty clip counts as ended even when looping, since going round again would never
        // yield a frame.
        if (!c.loop || c.frames == 0) EXPECT_TRUE(r.ended()) << c.name;
        else EXPECT_FALSE(r.ended()) << c.name;
    }
}

TEST(ClipReader, LoopSwitchedOffMidwayEndsAtTheClipsEnd) {
    ClipReader r(countingClip(4, 1), 0, true);
    // Six frames from a clip of four wrap once and leave the reader at frame 2. With looping
    // switched off it must go on from there to 20 and 30, and then stop, although two more reads
    // are allowed.
    EXPECT_EQ(readAll(r, 6, 1, 1), (std::vector<int>{0, 10, 20, 30, 0, 10}));
    r.setLoop(false);
    EXPECT_EQ(readAll(r, 6, 1, 3), (std::vector<int>{20, 30}));
    EXPECT_TRUE(r.ended());
}

TEST(ClipReader, ConvertsAsRoundingHalfAwayFromZeroWithinRange) {
    // Covers both ends, values beyond them and values close to half a step. For example, 0.25
    // scales to 8191.75 and becomes 8192, and -1 becomes -32767 rather than -32768.
    const std::vector<float> in = {0.0f, 1.0f, -1.0f, 1.5f, -3.0f, 0.5f / 32767.0f, -0.5f / 32767.0f, 0.25f, -0.7f};
    std::vector<int16_t> out(in.size());
    toPcm16(in.data(), out.data(), in.size());
    for (std::size_t i = 0; i < in.size(); ++i)
        EXPECT_EQ(out[i], static_cast<int16_t>(std::lround(std::clamp(in[i], -1.0f, 1.0f) * 32767.0f))) << in[i];
}

// A real OpenAL source on the device the tests run with (the null device under ctest).
class StreamedSoundTest : public ::testing::Test {
protected:
    // Opens a device only to see whether there is one, then lets SFML set up its own device and
    // context by creating a sound buffer. Reading alGetError() clears an earlier error, so the
    // checks at the end of each test see only what that test caused.
    void SetUp() override {
        ALCdevice* dev = alcOpenDevice(nullptr);
        if (!dev) GTEST_SKIP() << "no sound device";
        alcCloseDevice(dev);
        device_ = std::make_unique<sf::SoundBuffer>();
        alGetError();
    }
    // Pumps once a frame until `done` or the time is up.
    template <class F>
    bool pumpUntil(StreamedSound& s, double seconds, F done) {
        // The deadline turns a sound that never gets there into a failed expectation instead of a
        // hang. `done` is asked after each pump, so it sees the state just updated.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            s.pump();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return false;
    }
    // Keeps SFML's audio context alive for the whole test. The sounds are locals of the test body
    // and so are gone before it is released.
    std::unique_ptr<sf::SoundBuffer> device_;
};

TEST_F(StreamedSoundTest, QueuesAheadOnlyAFewChunksAndRefillsThemAsTheyPlay) {
    const int frames = 20 * static_cast<int>(StreamedSound::kChunkFrames);
    StreamedSound s;
    s.play(countingClip(frames, 1, 48000), 0.0, false);
    EXPECT_TRUE(s.playing());
    // play() fills all the buffers at once, before the first pump.
    EXPECT_EQ(s.framesQueued(), StreamedSound::kChunkFrames * StreamedSound::kBuffers);
    EXPECT_TRUE(pumpUntil(s, 3.0, [&] {
        // framesQueued() is a running total and not what is waiting now. Passing kBuffers + 1
        // chunks takes at least two refills, as each adds one chunk at most.
        return s.framesQueued() > StreamedSound::kChunkFrames * (StreamedSound::kBuffers + 1);
    })) << "no buffer came back to be refilled";
    EXPECT_TRUE(s.playing());
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST_F(StreamedSoundTest, AClipEndsOnceItsLastChunkHasPlayedAndStopsAtOnce) {
    StreamedSound s;
    s.play(countingClip(4800, 1, 48000), 0.0, false);  // 0.1 s
    EXPECT_TRUE(s.playing());
    EXPECT_TRUE(pumpUntil(s, 3.0, [&] { return !s.playing(); }));
    // The total stays readable after the end and shows that the whole clip was queued, once. The
    // next play() starts counting from zero.
    EXPECT_EQ(s.framesQueued(), 4800u);

    s.play(countingClip(48000 * 30, 2, 48000), 10.0, true);
    EXPECT_TRUE(s.playing());
    s.stop();
    // No pump comes between stop() and this check, so stopping has to take effect by itself.
    EXPECT_FALSE(s.playing());
    // Every buffer is back: playing again queues as many as at first.
    s.play(countingClip(48000 * 30, 2, 48000), 0.0, false);
    EXPECT_EQ(s.framesQueued(), StreamedSound::kChunkFrames * StreamedSound::kBuffers);
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST_F(StreamedSoundTest, AStartPastTheEndOfANonLoopingClipPlaysNothing) {
    StreamedSound s;
    // The clip lasts about 0.02 s and the start is at 5 s, so there is nothing to queue and the
    // sound must not count as playing.
    s.play(countingClip(1000, 1, 48000), 5.0, false);
    EXPECT_EQ(s.framesQueued(), 0u);
    EXPECT_FALSE(s.playing());
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

// What the device mixes, rendered on demand: a loopback device of our own, current while it lives.
class Loopback {
public:
    Loopback() : previous_(alcGetCurrentContext()) {
        // The loopback functions belong to an OpenAL extension and have to be looked up at run
        // time.
        auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        // Returning early leaves context_ and render_ null. ok() is then false, and the destructor
        // skips what was never made.
        if (!open || !(device_ = open(nullptr))) return;
        render_ = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device_, "alcRenderSamplesSOFT"));
        // Pairs of name and value, ended by a zero. The rate equals that of the clip under test,
        // so at pitch 1 no resampling is needed.
        const ALCint attrs[] = {
            ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, 44100, 0};
        context_ = alcCreateContext(device_, attrs);
        if (context_) alcMakeContextCurrent(context_);
    }
    ~Loopback() {
        // The order matters: the earlier context is made current first, so that the one destroyed
        // is no longer in use, and the device is closed last because it cannot be closed while it
        // still has a context.
        alcMakeContextCurrent(previous_);
        if (context_) alcDestroyContext(context_);
        if (device_) alcCloseDevice(device_);
    }
    bool ok() const { return context_ && render_; }
    // `frames` of stereo output, a frame's worth (735 frames) at a time with `between` run before each.
    template <class F>
    std::vector<float> render(std::size_t frames, F between) {
        std::vector<float> out(frames * 2);
        // 735 frames are 1/60 s at 44100 Hz, so `between` runs as often as a game frame would. The
        // last block is cut short when `frames` is not a multiple of 735.
        for (std::size_t at = 0; at < frames; at += 735) {
            between();
            render_(device_, out.data() + at * 2, static_cast<ALCsizei>(std::min<std::size_t>(735, frames - at)));
        }
        return out;
    }

private:
    ALCcontext* previous_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    LPALCRENDERSAMPLESSOFT render_ = nullptr;
};

TEST(StreamedSoundOutput, SoundsExactlyAsTheWholeClipInOneBufferAtAnyPitchAndOffset) {
    Loopback loop;
    if (!loop.ok()) GTEST_SKIP() << "no loopback device";
    // A falling tone with some noise, a few chunks long: every chunk joint is heard.
    auto clip = std::make_shared<engine::AudioClip>();
    clip->sampleRate = 44100;
    uint32_t seed = 7;
    for (int i = 0; i < static_cast<int>(StreamedSound::kChunkFrames) * 9; ++i) {
        // The unsigned arithmetic wraps round by definition, so the fixed seed gives the same
        // noise everywhere. The top 24 bits divided by 2^24 give -0.5 up to just under 0.5. The
        // sum stays within 0.65, so nothing is clipped.
        seed = seed * 1664525u + 1013904223u;
        const float noise = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) - 0.5f;
        clip->samples.push_back(0.6f * std::sin(static_cast<float>(i) * (0.09f - 1e-6f * i)) + 0.1f * noise);
    }
    struct Case {
        float pitch;
        double offset;
        bool loop;
    };
    for (const Case c : {Case{1.0f, 0.0, false}, Case{1.4f, 0.3, false}, Case{0.7f, 1.1, true}}) {
        // The reference: the whole clip in one buffer, as short sounds play.
        std::vector<int16_t> pcm(clip->samples.size());
        toPcm16(clip->samples.data(), pcm.data(), pcm.size());
        ALuint buffer = 0, source = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * 2), 44100);
        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(source, AL_PITCH, c.pitch);
        alSourcef(source, AL_GAIN, 0.8f);
        alSourcei(source, AL_LOOPING, c.loop ? AL_TRUE : AL_FALSE);
        alSourcef(source, AL_SEC_OFFSET, static_cast<float>(c.offset));
        alSourcePlay(source);
        const std::size_t frames = 44100 * 2;  // past the end of the clip, or round again
        const std::vector<float> expected = loop.render(frames, [] {});
        // The reference has to go before the streamed sound starts, or the device would mix both.
        // The source goes first, since a buffer still attached to a source cannot be deleted.
        alDeleteSources(1, &source);
        alDeleteBuffers(1, &buffer);

        StreamedSound s;
        s.setPitch(c.pitch);
        // Volume runs to 100 here and gain to 1, so 80 matches the 0.8 of the reference.
        s.setVolume(80);
        s.play(clip, c.offset, c.loop);
        // Time advances only as frames are rendered, so the refills come at the same points in
        // each run, however slow the machine is.
        const std::vector<float> got = loop.render(frames, [&] { s.pump(); });
        float worst = 0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < got.size(); ++i)
            if (std::fabs(got[i] - expected[i]) > worst) {
                worst = std::fabs(got[i] - expected[i]);
                // The output is interleaved stereo, so two values make one frame.
                at = i / 2;
            }
        // One 16-bit step is about 3e-5, so the limit allows roughly three steps of difference. A
        // dropped or repeated frame at a chunk joint would exceed it by far.
        EXPECT_LT(worst, 1e-4f) << "pitch " << c.pitch << " from " << c.offset << " s: differs most at frame " << at;
        EXPECT_EQ(alGetError(), AL_NO_ERROR);
    }
}

}  // namespace
}  // namespace desktop
