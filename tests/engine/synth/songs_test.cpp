/*
 * Checks the songs named in the song index against what they sound like once rendered. The suite
 * loads the index and renders every listed song up front, and the tests then read that shared list
 * without changing it. They compare the songs with each other, in title, length and loudness, and
 * each one with its own entry and with limits on peak and ending.
 */
#include "engine/synth/load_sound.h"
#include "synth_test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <set>

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path songsDir = fs::path(MACA_SOURCE_ASSETS) / "sounds" / "songs";

struct RenderedSong {
    std::string file;
    std::string title;
    double listedLength = 0.0;
    AudioClip clip;
};

double rmsOf(const std::vector<float>& s) {
    return std::sqrt(std::inner_product(s.begin(), s.end(), s.begin(), 0.0) / static_cast<double>(s.size()));
}

// The songs are long, so each is rendered once for the whole suite.
class Songs : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ifstream in(songsDir / "index.json");
        // The last two arguments let the parser throw on bad JSON and skip comments in the file.
        const nlohmann::json index = nlohmann::json::parse(in, nullptr, true, true);
        for (const nlohmann::json& entry : index.at("songs")) {
            RenderedSong song;
            song.file = entry.at("file").get<std::string>();
            song.title = entry.at("title").get<std::string>();
            song.listedLength = entry.at("length").get<double>();
            song.clip = loadSound((songsDir / song.file).string());
            songs().push_back(std::move(song));
        }
    }
    static void TearDownTestSuite() { songs().clear(); }

    static std::vector<RenderedSong>& songs() {
        // A function-local static is built on first use and needs no definition outside the class.
        // TearDownTestSuite empties it to release the long clips.
        static std::vector<RenderedSong> all;
        return all;
    }
};

TEST_F(Songs, TheRoomHasSixDifferentSongsEachTitled) {
    ASSERT_EQ(songs().size(), 6u);
    std::set<std::string> files, titles;
    for (const RenderedSong& s : songs()) {
        EXPECT_TRUE(files.insert(s.file).second) << s.file << " listed twice";
        EXPECT_FALSE(s.title.empty()) << s.file;
        EXPECT_TRUE(titles.insert(s.title).second) << s.title << " used twice";
    }
}

// The dance is timed from the index, so it must say how long the song really is.
TEST_F(Songs, LengthsAreDistinctWithinTwentyToFiftySecondsAndAsListed) {
    std::map<long, std::string> byLength;  // in tenths of a second
    for (const RenderedSong& s : songs()) {
        EXPECT_GE(s.clip.length(), 20.0) << s.file;
        EXPECT_LE(s.clip.length(), 50.0) << s.file;
        EXPECT_NEAR(s.clip.length(), s.listedLength, 0.01) << s.file;
        // Lengths are keyed in rounded tenths of a second, so 31.18 s and 31.24 s both become 312
        // and count as equal. When the key is taken, emplace leaves the first entry in place, and
        // the message can name that song.
        const auto [at, fresh] = byLength.emplace(std::lround(s.clip.length() * 10.0), s.file);
        EXPECT_TRUE(fresh) << s.file << " is as long as " << at->second;
    }
}

TEST_F(Songs, NoneClipsAndAllPlayAboutEquallyLoud) {
    double quietest = 1e9, loudest = 0.0;
    for (const RenderedSong& s : songs()) {
        EXPECT_LE(test::peakOf(s.clip.samples), 1.0f) << s.file;
        const double rms = rmsOf(s.clip.samples);
        quietest = std::min(quietest, rms);
        loudest = std::max(loudest, rms);
    }
    // Stops here on a silent song, which would otherwise make the ratio below divide by zero.
    ASSERT_GT(quietest, 0.0);
    // Within 3 dB of each other: switching songs should not make anyone reach for the volume.
    EXPECT_LE(20.0 * std::log10(loudest / quietest), 3.0);
    EXPECT_GT(quietest, 0.03) << "a song is too quiet to dance to";
}

// A clean ending: the last moments fade to silence rather than stopping mid-note.
TEST_F(Songs, EndInSilence) {
    for (const RenderedSong& s : songs()) {
        const std::vector<float>& v = s.clip.samples;
        // A twentieth of a second: 2205 samples at 44100 Hz.
        const size_t tail = static_cast<size_t>(s.clip.sampleRate / 20);
        ASSERT_GT(v.size(), tail);
        const std::vector<float> last(v.end() - static_cast<long>(tail), v.end());
        EXPECT_LT(test::peakOf(last), 0.02f) << s.file;
        // Compares the stretch from 0.4 s to 0.2 s before the end with the last 0.05 s. The
        // earlier one must be louder, so a song padded with silence does not pass as a fade.
        EXPECT_GT(
            rmsOf(std::vector<float>(v.end() - static_cast<long>(8 * tail), v.end() - static_cast<long>(4 * tail))),
            rmsOf(last))
            << s.file << " should be fading, not already silent";
    }
}

}  // namespace
}  // namespace engine
