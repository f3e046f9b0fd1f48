/*
 * Exercises reading and writing of WAV files and the loadSound() entry point that picks a reader
 * by file kind. Each test works in its own temporary folder, created before it and removed after
 * it. Files come either from writeWav() or from a builder that lays out the bytes itself, so the
 * reader is also tested on layouts that do not depend on the writer. The remaining tests pin down
 * the exact error texts and the rendering of JSON recipes.
 */
#include "engine/synth/load_sound.h"
#include "engine/synth/sound_error.h"
#include "engine/synth/wav_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

class WavFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The seed and the test's name make up the folder name. A parameterized name contains a
        // slash, as in DecodeToTheSameValues/pcm8, which is why create_directories() is needed to
        // make more than one level.
        dir_ = std::filesystem::temp_directory_path() /
            ("maca-wav-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // Writes a WAV by hand with the given format fields and raw sample bytes.
    std::string handMade(const std::string& name, uint16_t format, uint16_t channels, uint16_t bits,
                         const std::string& data, bool extensible = false) const {
        // The four dashes hold the place of the RIFF size, which is filled in once the whole file
        // is built.
        std::string out = "RIFF----WAVE";
        // Appends the lowest `bytes` bytes of v, least significant first, as RIFF stores numbers:
        // 22050 is 0x5622 and goes out in four bytes as 22 56 00 00.
        auto put = [&](uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        out += "LIST";  // an unrelated chunk first, as many editors write
        put(4, 4);
        out += "INFO";
        out += "fmt ";
        // The extensible form adds 24 bytes to the basic 16: a 2-byte extension size, then the 22
        // bytes it counts (2 for valid bits, 4 for the channel mask, 16 for the subformat).
        put(extensible ? 40 : 16, 4);
        put(extensible ? 0xFFFE : format, 2);
        put(channels, 2);
        put(22050, 4);
        // Bytes per second, then bytes per frame: mono 24-bit gives 66150 and 3.
        put(22050 * channels * bits / 8, 4);
        put(channels * bits / 8, 2);
        put(bits, 2);
        if (extensible) {
            put(22, 2);
            put(bits, 2);
            put(0, 4);
            // The real format code sits in the first two bytes of the subformat, since the main
            // format field holds 0xFFFE here. The explicit length of 14 below keeps the zero
            // bytes, which would otherwise end the string.
            put(format, 2);
            out += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
        }
        out += "data";
        put(static_cast<uint32_t>(data.size()), 4);
        out += data;
        // The RIFF size leaves out the tag and the size field itself. Three bytes of plain 8-bit
        // data make a 59-byte file, so 51 is stored.
        const uint32_t riff = static_cast<uint32_t>(out.size() - 8);
        for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<char>((riff >> (8 * i)) & 0xFF);
        const std::string p = path(name);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(p, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
        return p;
    }

    std::filesystem::path dir_;
};

TEST_F(WavFile, SixteenBitRoundTripKeepsRateChannelsAndSamples) {
    AudioClip clip;
    clip.sampleRate = 22050;
    clip.channels = 2;
    // The channels get different signs and amplitudes, so swapping them would show.
    for (int i = 0; i < 2000; ++i)
        clip.samples.push_back(static_cast<float>(std::sin(i * 0.01) * (i % 2 ? 0.5 : -0.9)));
    clip.samples.push_back(1.5f);  // clipped on the way out
    clip.samples.push_back(-2.0f);
    ASSERT_TRUE(writeWav(path("round.wav"), clip));

    const AudioClip back = readWav(path("round.wav"));
    EXPECT_EQ(back.name, "round");
    EXPECT_EQ(back.sampleRate, 22050);
    EXPECT_EQ(back.channels, 2);
    ASSERT_EQ(back.samples.size(), clip.samples.size());
    // The last two samples were clipped and are checked separately. The others may be off by half
    // a 16-bit step, plus a little for float rounding.
    for (size_t i = 0; i + 2 < clip.samples.size(); ++i)
        ASSERT_NEAR(back.samples[i], clip.samples[i], 0.5f / 32768.0f + 1e-7f) << i;
    // The 16-bit range is lopsided: 1.5 comes back as 32767/32768, just under 1, while -2 comes
    // back as exactly -1.
    EXPECT_NEAR(back.samples[back.samples.size() - 2], 32767.0f / 32768.0f, 1e-6f);
    EXPECT_EQ(back.samples.back(), -1.0f);
}

struct FormatCase {
    const char* what;
    uint16_t format;
    uint16_t bits;
    std::string data;  // three samples: 0, +half, -full
    bool extensible;
};
void PrintTo(const FormatCase& p, std::ostream* os) { *os << p.what; }

// Inherits the folder and the file builder from the fixture and adds the parameter.
class WavFormats : public WavFile, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(WavFormats, DecodeToTheSameValues) {
    const FormatCase& c = GetParam();
    const AudioClip clip = readWav(handMade("f.wav", c.format, 1, c.bits, c.data, c.extensible));
    EXPECT_EQ(clip.sampleRate, 22050);
    // A wrong sample width would change this count. The check is fatal because the lines below
    // index three samples.
    ASSERT_EQ(clip.samples.size(), 3u);
    EXPECT_NEAR(clip.samples[0], 0.0f, 1e-6f);
    EXPECT_NEAR(clip.samples[1], 0.5f, 1e-6f);
    EXPECT_NEAR(clip.samples[2], -1.0f, 1e-6f);
}

// Copies the floats as they lie in memory, which matches the file's byte order on a little-endian
// machine.
std::string floatBytes(std::initializer_list<float> values) {
    std::string s;
    for (float v : values) s.append(reinterpret_cast<const char*>(&v), 4);
    return s;
}

std::string doubleBytes(std::initializer_list<double> values) {
    std::string s;
    for (double v : values) s.append(reinterpret_cast<const char*>(&v), 8);
    return s;
}

// Every layout encodes the same three values. 8-bit PCM is unsigned around 128, so half scale is
// 128 + 64 = 192, while the wider PCM formats are signed. The byte strings carry explicit lengths
// because they contain zeros.
INSTANTIATE_TEST_SUITE_P(
    Layouts, WavFormats,
    ::testing::Values(FormatCase{"pcm8", 1, 8, std::string("\x80\xC0\x00", 3), false},
                      FormatCase{"pcm16", 1, 16, std::string("\x00\x00\x00\x40\x00\x80", 6), false},
                      FormatCase{"pcm24", 1, 24, std::string("\x00\x00\x00\x00\x00\x40\x00\x00\x80", 9), false},
                      FormatCase{"pcm32", 1, 32, std::string("\0\0\0\0\0\0\0\x40\0\0\0\x80", 12), false},
                      FormatCase{"float32", 3, 32, floatBytes({0.0f, 0.5f, -1.0f}), false},
                      FormatCase{"float64", 3, 64, doubleBytes({0.0, 0.5, -1.0}), false},
                      FormatCase{"extensible24", 1, 24, std::string("\x00\x00\x00\x00\x00\x40\x00\x00\x80", 9), true}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.what); });

TEST_F(WavFile, FaultsNameTheFile) {
    // The file is well formed apart from its format code, so the refusal must come from the sample
    // format.
    const std::string alaw = handMade("alaw.wav", 6, 1, 8, "abc");
    const std::string text = path("text.wav");
    std::ofstream(text) << "hello, not a wave";
    const std::string missing = path("missing.wav");
    const std::string mp3 = path("song.mp3");
    std::ofstream(mp3) << "x";
    const std::pair<std::string, std::string> cases[] = {
        {alaw, alaw + ": unsupported sample format 6 with 8 bits (PCM 8/16/24/32 or float 32/64)"},
        {text, text + ": not a RIFF WAVE file"},
        {missing, missing + ": cannot open"},
        {mp3, mp3 + ": unknown kind of sound file (want .json, .wav or .ogg)"},
    };
    // ADD_FAILURE() does not stop the test, so the remaining cases still run after one fails.
    for (const auto& [file, message] : cases) {
        try {
            loadSound(file);
            ADD_FAILURE() << "loaded " << file;
        } catch (const SoundError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

TEST_F(WavFile, LoadSoundRendersRecipesAndReadsWaves) {
    const std::string recipe = path("beep.json");
    std::ofstream(recipe)
        << "// a comment is allowed\n{\"layers\": [{\"wave\": \"sine\", \"pitch\": 440, \"duration\": 0.1}]}";
    const AudioClip rendered = loadSound(recipe);
    EXPECT_EQ(rendered.name, "beep");
    // The clip runs 10 ms past the layer's 0.1 s: 0.11 * 44100 = 4851 frames. Rounding guards
    // against a product that falls just below the whole number.
    EXPECT_EQ(rendered.frames(), static_cast<int>(std::lround(0.11 * 44100)));

    ASSERT_TRUE(writeWav(path("beep.wav"), rendered));
    const AudioClip read = loadSound(path("beep.wav"));
    EXPECT_EQ(read.frames(), rendered.frames());

    const std::string broken = path("broken.json");
    std::ofstream(broken) << "{\"layers\": [";
    try {
        loadSound(broken);
        ADD_FAILURE() << "loaded broken JSON";
    } catch (const SoundError& e) {
        // rfind() from position 0 can match only at the start, so this checks the prefix and
        // leaves the rest of the message free.
        EXPECT_EQ(std::string(e.what()).rfind(broken + ": not valid JSON", 0), 0u) << e.what();
    }
}

}  // namespace
}  // namespace engine
