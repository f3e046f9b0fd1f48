/*
 * Tests how the renderer picks a pixel size for art, uploads it and draws an engine draw list. The
 * size test works on keys alone; the others draw into an off-screen texture, read it back and
 * compare pixels, and they skip themselves when there is no display. Where art is drawn the order
 * matters: prefetch, wait until the pipeline is idle, draw, call display, then copy the image.
 * Without the wait, a result could depend on how far the workers had got.
 */
#include "desktop/draw_renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "desktop/window.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

class DrawRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
            ("maca-draw-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "art");
        // Squares of four colours on a 3 px grid, inside a transparent margin of 2 px: any
        // filtering or shift shows at their edges, any ink cut off at the margin.
        std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)";
        const char* colours[] = {"#ff0000", "#00ff00", "#0000ff", "#ffffff"};
        // The colour index (x + y * 3) % 4 changes by 1 to the right and by 3 downwards, so
        // touching squares differ: the first row is red, green, blue, white and the second starts
        // with white. The squares cover 2 to 14 of the 16 units.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                svg += "<rect x=\"" + std::to_string(2 + x * 3) + "\" y=\"" + std::to_string(2 + y * 3) +
                    "\" width=\"3\" height=\"3\" fill=\"" + colours[(x + y * 3) % 4] + "\"/>";
        std::ofstream(dir_ / "art/grid.svg") << svg << "</svg>";
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(DrawRendererTest, ArtIsMadeAtTheSizeTheSceneShowsItWhileDrawnWithinTwoPercentOfIt) {
    DrawListRenderer r(dir_.string(), {}, "");
    // These sizes become the scene's own. A fractional one is rounded to whole pixels, 94.08 to
    // 94, and one asset may have several.
    r.prefetch({{"art/room.svg", 960, 960}, {"art/button.svg", 94.08f, 94.08f}, {"art/button.svg", 40, 40}});
    struct Case {
        const char* asset;
        float w, h;
        int expectW, expectH;
    };
    // Taken from the renderer itself, so the test holds whatever steps snapSize uses.
    const int snapped700 = DrawListRenderer::snapSize(700), snapped60 = DrawListRenderer::snapSize(60);
    // 955.5 x 968 is within 1 percent of 960 on both sides and keeps the scene's size; 40.6 is 1.5
    // percent over 40 and does too. 700 and 60 are far from any size prefetched for their asset
    // and are snapped. The last asset was not prefetched, so another asset's 960 does not help it.
    for (const Case& c : {
             Case{"art/room.svg", 960, 960, 960, 960},
             Case{"art/room.svg", 955.5f, 968, 960, 960},  // breathing
             Case{"art/room.svg", 700, 700, snapped700, snapped700},
             Case{"art/button.svg", 94.5f, 93.5f, 94, 94},
             Case{"art/button.svg", 40.6f, 40.6f, 40, 40},  // the nearer of two
             Case{"art/button.svg", 60, 60, snapped60, snapped60},
             Case{"art/other.svg", 960, 960, DrawListRenderer::snapSize(960), DrawListRenderer::snapSize(960)},
         }) {
        const ArtKey k = r.artKey(c.asset, c.w, c.h);
        EXPECT_EQ(k.width, c.expectW) << c.asset << " " << c.w;
        EXPECT_EQ(k.height, c.expectH) << c.asset << " " << c.h;
    }
    // Another scene: its own sizes only.
    r.prefetch({{"art/button.svg", 60, 60}});
    EXPECT_EQ(r.artKey("art/room.svg", 960, 960).width, DrawListRenderer::snapSize(960));
    EXPECT_EQ(r.artKey("art/button.svg", 60, 60).width, 60);
}

// Needs a display for the GL context; skipped without one.
TEST_F(DrawRendererTest, ArtAtItsOwnSizeOnWholePixelsIsDrawnTexelForPixelAndShiftedArtStillDraws) {
    if (!Window::displayAvailable()) GTEST_SKIP() << "no display";
    DrawListRenderer r(dir_.string(), {}, "");
    r.prefetch({{"art/grid.svg", 16, 16}});
    r.pipeline().waitIdle();
    // Draws the grid once, 16 pixels square, with its lower left corner at (x, y) counted from the
    // bottom of a 32 x 32 target, and returns the picture.
    auto picture = [&](float x, float y) {
        sf::RenderTexture target;
        EXPECT_TRUE(target.create(32, 32));
        engine::DrawList list;
        list.screenSize = {32, 32};
        engine::CameraPass pass;
        pass.viewportMaxPx = {32, 32};
        pass.background = {0, 0, 0, 1};
        engine::DrawItem it;
        it.asset = "art/grid.svg";
        it.color = {1, 1, 1, 1};
        it.quad.m[0][0] = 16;
        it.quad.m[1][1] = 16;
        it.quad.m[0][3] = x;
        it.quad.m[1][3] = y;
        pass.items.push_back(it);
        list.passes.push_back(pass);
        r.draw(target, list);
        // SFML finishes a render texture's contents in display(); the texture is read after it.
        target.display();
        return target.getTexture().copyToImage();
    };
    const sf::Image exact = picture(8, 8);
    // The rasteriser's own pixels, one for one (engine y is up, the image's is down).
    SvgRasterizer svg(dir_.string());
    std::vector<uint8_t> rgba;
    bool opaque = false;
    ASSERT_TRUE(svg.renderPremultiplied("art/grid.svg", 16, 16, rgba, opaque));
    int differ = 0;
    for (unsigned y = 0; y < 16; ++y)
        for (unsigned x = 0; x < 16; ++x) {
            // Art row y is image row 32 - 8 - 16 + y = 8 + y: the quad's lower edge is 8 above the
            // bottom and its top 16 above that.
            const sf::Color c = exact.getPixel(8 + x, 32 - 8 - 16 + y);
            const uint8_t* p = &rgba[(y * 16 + x) * 4];
            // Over a black background a premultiplied pixel keeps its own red, green and blue,
            // even in the transparent margin, so they compare directly and alpha can be left out.
            differ += c.r != p[0] || c.g != p[1] || c.b != p[2];
        }
    EXPECT_EQ(differ, 0);
    // Half a pixel over, the same art is filtered: edges blend, nothing is lost.
    const sf::Image shifted = picture(8.5f, 8);
    int blended = 0;
    for (unsigned x = 0; x < 32; ++x) {
        // Image row 12 is art row 4, inside the first row of squares. Where red meets green, half
        // a pixel of shift leaves a mix with both channels strictly between 0 and 255, which
        // unfiltered art would not have.
        const sf::Color c = shifted.getPixel(x, 12);
        blended += c.r > 0 && c.r < 255 && c.g > 0 && c.g < 255;
    }
    EXPECT_GT(blended, 0);
}

TEST_F(DrawRendererTest, ArtMadeAheadGoesUpInSlicesAndIsFinishedAtOnceWhenAFrameNeedsIt) {
    if (!Window::displayAvailable()) GTEST_SKIP() << "no display";
    for (const char* name : {"a", "b"})
        std::ofstream(dir_ / "art" / (std::string(name) + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill=")"
            << (name[0] == 'a' ? "#ff0000" : "#0000ff") << R"("/></svg>)";
    DrawListRenderer r(dir_.string(), {}, "");
    const std::size_t bytes = 800 * 800 * 4;  // each more than a frame's share
    // 800 x 800 x 4 is 2560000 bytes. If that fitted into one frame's share, the checks on slicing
    // below would show nothing.
    ASSERT_GT(bytes, DrawListRenderer::kUploadPerFrame);
    r.prefetch({{"art/a.svg", 800, 800}, {"art/b.svg", 800, 800}});
    r.pipeline().waitIdle();
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(64, 64));
    engine::DrawList empty;
    empty.screenSize = {64, 64};
    // The list is empty, so this frame needs no art and may only carry a slice up; artBytes stays
    // 0 until a picture is complete.
    r.draw(target, empty);
    EXPECT_EQ(r.artBytes(), 0u) << "a whole picture went up in one frame";
    // A frame that shows the picture half up: it is there, complete, in that very frame.
    engine::DrawList list = empty;
    engine::CameraPass pass;
    pass.viewportMaxPx = {64, 64};
    engine::DrawItem it;
    it.asset = "art/a.svg";
    it.color = {1, 1, 1, 1};
    it.quad.m[0][0] = 800;
    it.quad.m[1][1] = 800;
    // Moved by -400, the 800 pixel quad runs from -400 to 400 and covers the whole 64 x 64 target,
    // so the pixel at the centre must be the art's red.
    it.quad.m[0][3] = -400;
    it.quad.m[1][3] = -400;
    pass.items.push_back(it);
    list.passes.push_back(pass);
    r.draw(target, list);
    target.display();
    const sf::Image shown = target.getTexture().copyToImage();
    EXPECT_EQ(shown.getPixel(32, 32), sf::Color(255, 0, 0)) << "the picture was drawn before all of it was up";
    EXPECT_GE(r.artBytes(), bytes);
    // Frames that show nothing go on uploading: after these both pictures are up and counted, 2 x
    // 2560000 bytes.
    for (int i = 0; i < 4; ++i) r.draw(target, empty);
    EXPECT_EQ(r.artBytes(), 2 * bytes);
}

}  // namespace
}  // namespace desktop

namespace desktop {
namespace {

// Readying the ways of drawing touches no pixel, ends, and drawing still works after it.
TEST_F(DrawRendererTest, ReadyingTheWaysOfDrawingChangesNoPixel) {
    if (!Window::displayAvailable()) GTEST_SKIP() << "no display";
    DrawListRenderer r(dir_.string(), {}, "");
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(32, 32));
    target.clear(sf::Color(10, 20, 30));
    sf::RectangleShape box({8, 8});
    box.setPosition(4, 4);
    // A half-transparent box on a coloured ground gives the target several known colours, so a
    // stray draw or clear during the warm-up would show.
    box.setFillColor(sf::Color(200, 100, 0, 128));
    target.draw(box);
    target.display();
    const sf::Image before = target.getTexture().copyToImage();
    // warmUpShaders does its work in steps and returns true when finished. The limit turns a
    // warm-up that does not end into a failure instead of a hang.
    int steps = 0;
    while (!r.warmUpShaders(target) && steps < 100) ++steps;
    EXPECT_LT(steps, 100);
    EXPECT_TRUE(r.warmUpShaders(target)) << "done stays done";
    target.display();
    const sf::Image after = target.getTexture().copyToImage();
    int differ = 0;
    for (unsigned y = 0; y < 32; ++y)
        for (unsigned x = 0; x < 32; ++x) differ += before.getPixel(x, y) != after.getPixel(x, y);
    EXPECT_EQ(differ, 0);
    box.setPosition(16, 16);  // and the scissor is off again
    target.draw(box);
    target.display();
    // The first box covered 4 to 11 and the moved one covers 16 to 23, so (20, 20) was plain
    // background and must change. A clip area left behind by the warm-up could keep it as it was.
    EXPECT_NE(target.getTexture().copyToImage().getPixel(20, 20), after.getPixel(20, 20));
}

}  // namespace
}  // namespace desktop
