/*
 * Checks the art pipeline from the outside: a key names an SVG and a pixel size, prefetch queues
 * keys for worker threads, and take or takeDone hands finished bitmaps over. The counters in stats
 * tell which route a picture took (drawn, read from disk, drawn by the waiting caller, failed), so
 * tests compare them as well as pixels. Pipelines opened one after another on the same cache
 * folder stand for successive runs. Two tests work without a pipeline object: one trims a folder
 * of made-up cache files, the other feeds bitmaps straight to the ink search.
 */
#include "desktop/raster/art_pipeline.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace desktop {
namespace {

namespace fs = std::filesystem;

// An asset root and a cache folder of the test's own, removed afterwards.
class ArtPipelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        dir_ = fs::temp_directory_path() /
            ("maca-art-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "assets/art");
        root_ = (dir_ / "assets").string();
        // Only the path is set here. The pipeline makes the folder when it has something to cache,
        // and the trimming test creates it by hand.
        cache_ = (dir_ / "cache").string();
        // A wall of one colour, and a half-transparent square: one is opaque, one is not.
        write("art/wall.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
              R"(<rect width="20" height="20" fill="#ff0000"/></svg>)");
        write("art/glass.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
              R"(<rect width="20" height="20" fill="#0000ff" fill-opacity="0.5"/></svg>)");
    }
    void TearDown() override { fs::remove_all(dir_); }
    void write(const std::string& rel, const std::string& text) { std::ofstream(fs::path(root_) / rel) << text; }

    fs::path dir_;
    std::string root_, cache_;
};

TEST_F(ArtPipelineTest, PrefetchedArtIsReadyWithoutWaitingAndPremultiplied) {
    ArtPipeline p(root_, cache_, 2);
    p.prefetch({{"art/wall.svg", 8, 4}, {"art/glass.svg", 8, 8}});
    // Without this the takes below, which do not wait, could come before the workers finish and
    // return null.
    p.waitIdle();
    auto wall = p.take({"art/wall.svg", 8, 4}, /*wait=*/false);
    auto glass = p.take({"art/glass.svg", 8, 8}, /*wait=*/false);
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(wall->width, 8);
    EXPECT_EQ(wall->height, 4);
    EXPECT_TRUE(wall->opaque);
    EXPECT_FALSE(glass->opaque);
    EXPECT_EQ((std::vector<int>{wall->rgba[0], wall->rgba[1], wall->rgba[2], wall->rgba[3]}),
              (std::vector<int>{255, 0, 0, 255}));
    // Blue at half alpha arrives premultiplied, as textures blend it.
    EXPECT_NEAR(glass->rgba[2], 128, 1);
    // Half of 255 is 127.5, so the tolerance admits either rounding; blue left unmultiplied would
    // read 255.
    EXPECT_NEAR(glass->rgba[3], 128, 1);
    EXPECT_EQ(p.stats().rasterised, 2u);
    // Taken means handed over: asking again without waiting queues it anew.
    EXPECT_EQ(p.take({"art/wall.svg", 8, 4}, false), nullptr);
}

TEST_F(ArtPipelineTest, TheDiskCacheServesTheNextRunUntilTheFileChanges) {
    std::vector<uint8_t> first;
    {
        ArtPipeline p(root_, cache_, 1);
        // The pixels are copied out and the scope then destroys this pipeline, so the next one can
        // get the picture only from disk or by drawing it.
        first = p.take({"art/wall.svg", 16, 16}, true)->rgba;
    }
    {
        ArtPipeline p(root_, cache_, 1);
        auto again = p.take({"art/wall.svg", 16, 16}, true);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->rgba, first);
        EXPECT_TRUE(again->opaque);
        EXPECT_EQ(p.stats().fromDisk, 1u);
        EXPECT_EQ(p.stats().rasterised, 0u);
    }
    // New art under the same name: drawn again, never the old picture.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The new text is exactly as long as the old one, only the colour differs, so the file's size
    // cannot give the change away. The pause before it lets the modification time move on.
    write("art/wall.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
          R"(<rect width="20" height="20" fill="#00ff00"/></svg>)");
    ArtPipeline p(root_, cache_, 1);
    auto changed = p.take({"art/wall.svg", 16, 16}, true);
    ASSERT_NE(changed, nullptr);
    // This pipeline is new and its counters start from zero, so 1 means the cached red picture was
    // passed over.
    EXPECT_EQ(p.stats().rasterised, 1u);
    EXPECT_EQ(changed->rgba[0], 0);
    EXPECT_EQ(changed->rgba[1], 255);
}

TEST_F(ArtPipelineTest, ADamagedCacheFileIsDrawnAgain) {
    { ArtPipeline(root_, cache_, 1).take({"art/wall.svg", 16, 16}, true); }
    for (auto& f : fs::directory_iterator(cache_)) fs::resize_file(f.path(), 30);  // cut short
    ArtPipeline p(root_, cache_, 1);
    auto b = p.take({"art/wall.svg", 16, 16}, true);
    ASSERT_NE(b, nullptr);
    // 16 x 16 x 4 is 1024 bytes, a whole picture; the count below shows it was drawn and not read
    // from the short file.
    EXPECT_EQ(b->rgba.size(), 16u * 16u * 4u);
    EXPECT_EQ(p.stats().rasterised, 1u);
}

TEST_F(ArtPipelineTest, MissingArtFailsWithItsNameAndDoesNotHang) {
    ArtPipeline p(root_, cache_, 1);
    std::string error;
    // A waiting take has to be released by a failure as well as by a picture: it returns null and
    // the message names the asset.
    EXPECT_EQ(p.take({"art/none.svg", 8, 8}, true, &error), nullptr);
    EXPECT_NE(error.find("art/none.svg"), std::string::npos) << error;
    EXPECT_EQ(p.take({"../outside.svg", 8, 8}, true, &error), nullptr);
    EXPECT_EQ(p.stats().failed, 2u);
}

TEST_F(ArtPipelineTest, WhatANewSceneDropsCanStillBeAskedFor) {
    ArtPipeline p(root_, cache_, 1);
    std::vector<ArtKey> many;
    // Forty sizes, 8 to 47, make forty separate jobs for one worker, so the drop is likely to find
    // them in different stages.
    for (int s = 8; s < 48; ++s) many.push_back({"art/glass.svg", s, s});
    p.prefetch(many);
    p.dropUntaken();
    // Whatever was queued, being made or done, a take that waits gets its picture.
    for (int s : {8, 20, 47}) EXPECT_NE(p.take({"art/glass.svg", s, s}, true), nullptr) << s;
    p.waitIdle();
    EXPECT_TRUE(p.idle());
}

TEST_F(ArtPipelineTest, FinishedArtIsHandedOverALittleAtATimeAndFailuresStayBehind) {
    ArtPipeline p(root_, cache_, 2);
    // Four keys, of which three can be drawn: one picture leaves with the first takeDone, two with
    // the second, and the missing file's failure is kept for take to report.
    p.prefetch({{"art/wall.svg", 8, 8}, {"art/glass.svg", 8, 8}, {"art/wall.svg", 16, 16}, {"art/none.svg", 8, 8}});
    p.waitIdle();
    EXPECT_EQ(p.takeDone(1).size(), 1u);  // at least one, whatever the budget
    auto rest = p.takeDone(1u << 20);
    EXPECT_EQ(rest.size(), 2u);
    // The sizes differ between keys, 256 bytes for 8 x 8 and 1024 for 16 x 16, so a bitmap handed
    // over under the wrong size's key would show here.
    for (auto& [key, bmp] : rest) EXPECT_EQ(bmp->rgba.size(), static_cast<size_t>(key.width) * key.height * 4);
    EXPECT_TRUE(p.takeDone(1u << 20).empty());
    std::string error;
    EXPECT_EQ(p.take({"art/none.svg", 8, 8}, false, &error), nullptr);
    EXPECT_NE(error.find("none.svg"), std::string::npos);
}

TEST_F(ArtPipelineTest, TrimmingKeepsTheCacheUnderItsSizeNewestFirst) {
    fs::create_directories(cache_);
    const auto now = fs::file_time_type::clock::now();
    for (int i = 0; i < 5; ++i) {
        const fs::path f = fs::path(cache_) / ("f" + std::to_string(i) + ".art");
        std::ofstream(f) << std::string(1000, 'x');
        fs::last_write_time(f, now - std::chrono::hours(5 - i));  // f4 is the newest
    }
    std::ofstream(fs::path(cache_) / "notes.txt") << std::string(5000, 'y');  // not the cache's
    // Counting from the newest, f4 and f3 make 2000 bytes and fit; f2 would bring it to 3000, over
    // 2500, so it goes with the older ones. The 5000 bytes of notes.txt must not count, or no .art
    // file could stay.
    ArtPipeline::trimCache(cache_, 2500);
    EXPECT_FALSE(fs::exists(fs::path(cache_) / "f0.art"));
    EXPECT_FALSE(fs::exists(fs::path(cache_) / "f2.art"));
    EXPECT_TRUE(fs::exists(fs::path(cache_) / "f3.art"));
    EXPECT_TRUE(fs::exists(fs::path(cache_) / "f4.art"));
    EXPECT_TRUE(fs::exists(fs::path(cache_) / "notes.txt"));
}

// Art that takes a worker a while: many shapes at a big size.
std::string heavySvg() {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)";
    // The centres run from (0, 0) to (99, 99), four sweeps across while moving down. The circles
    // are wide and see-through, so they overlap heavily and each one has to be blended.
    for (int i = 0; i < 400; ++i)
        svg += "<circle cx=\"" + std::to_string(i % 100) + "\" cy=\"" + std::to_string(i / 4) + "\" r=\"30\" fill=\"#" +
            (i % 2 ? "ff8800" : "0088ff") + "\" fill-opacity=\"0.3\"/>";
    return svg + "</svg>";
}

TEST_F(ArtPipelineTest, ArtAFrameWaitsForAndNoWorkerHasIsMadeByTheWaiterAtOnce) {
    write("art/heavy.svg", heavySvg());
    ArtPipeline p(root_, "", 1);
    std::vector<ArtKey> keys;
    // Widths 1200 to 1207 make eight different keys out of one file, so each needs a drawing of
    // its own.
    for (int i = 0; i < 8; ++i) keys.push_back({"art/heavy.svg", 1200 + i, 1200});
    p.prefetch(keys);
    // Last in line behind seconds of work: waiting for the one worker would take all of them.
    const auto b = p.take(keys.back(), true);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->width, keys.back().width);
    EXPECT_EQ(p.stats().byTaker, 1u);
    // Going through the queue in order would have drawn all eight before this one came back. The
    // bound leaves room for what the worker does while the waiter draws.
    EXPECT_LE(p.stats().rasterised, 3u);
}

TEST_F(ArtPipelineTest, ArtAskedForFirstGoesAheadOfWhatWasQueued) {
    write("art/heavy.svg", heavySvg());
    ArtPipeline p(root_, "", 1);
    std::vector<ArtKey> keys;
    for (int i = 0; i < 6; ++i) keys.push_back({"art/heavy.svg", 1200 + i, 1200});
    p.prefetch(keys);
    // The key is already queued, in last place; asking again this way has to move it forward.
    p.prefetchFirst({keys.back()});
    // The loop polls with wait false, because a take that waits may draw the picture itself and
    // hide the order the worker keeps. The byTaker count of 0 below confirms that did not happen.
    std::shared_ptr<ArtBitmap> b;
    while (!(b = p.take(keys.back(), false))) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Made next: at most the one the worker had begun came before it.
    EXPECT_LE(p.stats().rasterised, 2u);
    EXPECT_EQ(p.stats().byTaker, 0u);
}

TEST(ArtBitmapInk, FindsTheBoxOfEveryPixelWithAlphaFromTheDiskCacheToo) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> inked;  // (x, y) on an 8 x 6 bitmap
        bool opaque;
        // The expected box includes its left and top and ends one past its right and bottom: pixel
        // (3, 2) alone gives 3, 2, 4, 3. With no ink all four are 0.
        int x0, y0, x1, y1;
    };
    for (const Case& c : {
             Case{"nothing drawn", {}, false, 0, 0, 0, 0},
             Case{"one pixel", {{3, 2}}, false, 3, 2, 4, 3},
             Case{"corners apart", {{0, 5}, {7, 0}}, false, 0, 0, 8, 6},
             Case{"a row's both ends", {{1, 4}, {6, 4}, {2, 3}}, false, 1, 3, 7, 5},
             Case{"opaque is whole", {}, true, 0, 0, 8, 6},
         }) {
        ArtBitmap b;
        b.width = 8;
        b.height = 6;
        b.opaque = c.opaque;
        b.rgba.assign(8 * 6 * 4, c.opaque ? 255 : 0);
        // Sets just the alpha byte: pixel (3, 2) is at (2 * 8 + 3) * 4 + 3 = 79. An alpha of 1
        // with black colour is the faintest ink there is and must still count.
        for (auto [x, y] : c.inked) b.rgba[(y * 8 + x) * 4 + 3] = 1;
        b.findInk();
        EXPECT_EQ((std::vector<int>{b.inkX0, b.inkY0, b.inkX1, b.inkY1}), (std::vector<int>{c.x0, c.y0, c.x1, c.y1}))
            << c.name;
    }
}

TEST_F(ArtPipelineTest, ArtKnowsWhereItsInkIsWhetherDrawnOrReadFromTheCache) {
    write("art/dot.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
          R"(<rect x="5" y="10" width="4" height="6" fill="#00ff00"/></svg>)");
    // The first run draws the picture and fills the cache, the second reads it back, so fromDisk
    // is expected to equal run, 0 and then 1. At 20 x 20 one SVG unit is one pixel: the ink spans
    // 5 to 5 + 4 = 9 across and 10 to 10 + 6 = 16 down.
    for (int run = 0; run < 2; ++run) {
        ArtPipeline p(root_, cache_, 1);
        const auto b = p.take({"art/dot.svg", 20, 20}, true);
        ASSERT_TRUE(b);
        EXPECT_EQ((std::vector<int>{b->inkX0, b->inkY0, b->inkX1, b->inkY1}), (std::vector<int>{5, 10, 9, 16}))
            << (run ? "from the cache" : "drawn");
        EXPECT_EQ(p.stats().fromDisk, static_cast<std::size_t>(run));
    }
}

}  // namespace
}  // namespace desktop
