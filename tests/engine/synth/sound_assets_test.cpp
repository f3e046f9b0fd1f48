/*
 * Checks the sound files that ship in the assets folder. Every recipe directly in that folder is
 * rendered and held to limits on length and peak. The index files are then checked against the
 * recipes they name, for complete numbering, distinct files, agreement on looping and a smooth
 * join where a sound loops.
 */
#include "engine/synth/load_sound.h"
#include "synth_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path soundsDir = fs::path(MACA_SOURCE_ASSETS) / "sounds";

// Index files sit beside the recipes with the same extension but hold no layers to render, so
// recipeFiles leaves them out by this suffix.
bool isIndex(const fs::path& p) { return p.filename().string().ends_with("_index.json"); }

std::vector<std::string> recipeFiles() {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(soundsDir))
        if (entry.path().extension() == ".json" && !isIndex(entry.path()))
            files.push_back(entry.path().filename().string());
    // The directory iterator gives no fixed order, so sorting keeps the tests in the same order on
    // every machine. It does not enter subfolders either, which keeps the songs out.
    std::sort(files.begin(), files.end());
    return files;
}

nlohmann::json readJson(const fs::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in, nullptr, true, true);
}

class EveryRecipe : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryRecipe, RendersWithoutErrorAndDoesNotClip) {
    const AudioClip clip = loadSound((soundsDir / GetParam()).string());
    EXPECT_GT(clip.length(), 0.02);
    EXPECT_LT(clip.length(), 30.0);
    const float peak = test::peakOf(clip.samples);
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.05f) << "too quiet to hear";
}

// A recipe added to the folder gets its own test without a change here.
INSTANTIATE_TEST_SUITE_P(Assets, EveryRecipe, ::testing::ValuesIn(recipeFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = fs::path(info.param).stem().string();
                             // GoogleTest accepts just letters, digits and underscores in test
                             // names, so "a-b.json" becomes "a_b". Two files that differ only in
                             // such characters would clash.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

struct IndexCase {
    const char* file;
    int count;
};
void PrintTo(const IndexCase& p, std::ostream* os) { *os << p.file; }

class SoundIndex : public ::testing::TestWithParam<IndexCase> {};

// Every index the scene plays has a sound, each a different one, and every loop joins cleanly.
TEST_P(SoundIndex, CoversEveryIndexWithDistinctFilesAndCleanLoops) {
    const nlohmann::json index = readJson(soundsDir / GetParam().file);
    const nlohmann::json& sounds = index.at("sounds");
    ASSERT_EQ(static_cast<int>(sounds.size()), GetParam().count);
    std::set<std::string> files;
    for (int i = 0; i < GetParam().count; ++i) {
        const nlohmann::json& entry = sounds.at(i);
        // Entries must be listed in index order from 0, with no gaps or repeats.
        ASSERT_EQ(entry.at("index").get<int>(), i);
        const std::string file = entry.at("file").get<std::string>();
        EXPECT_TRUE(files.insert(file).second) << file << " used twice";
        const fs::path path = soundsDir / file;
        ASSERT_TRUE(fs::exists(path)) << file;
        const bool loops = entry.at("loop").get<bool>();
        // A recipe without a "loop" field counts as not looping.
        EXPECT_EQ(readJson(path).value("loop", false), loops) << file << ": index and recipe disagree on looping";
        if (loops) {
            const AudioClip clip = loadSound(path.string());
            EXPECT_LE(test::joinStep(clip.samples), 1.1f * test::typicalLargeStep(clip.samples)) << file;
        }
    }
}

// The counts are written out here, so adding a sound to an index means raising its number too.
INSTANTIATE_TEST_SUITE_P(Scenes, SoundIndex,
                         ::testing::Values(IndexCase{"glavna_index.json", 34}, IndexCase{"mastermind_index.json", 6}));

}  // namespace
}  // namespace engine
