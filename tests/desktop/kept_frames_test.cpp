/*
 * Tests that redrawing only the changed parts of a frame gives the same picture as redrawing all
 * of it. The first tests work on plain data: changedAreas compares the looks and boxes of two
 * frames, and mergeRects reduces many rectangles to a few. The later ones play the game itself:
 * one draws into a target that keeps its pixels and compares that with a full draw, the other
 * reads the window back from the X server. Those two need a display and are skipped without one.
 * Rectangles include x0 and y0 but not x1 and y1.
 */
#include <gtest/gtest.h>

#include <SFML/Graphics.hpp>

#include <algorithm>
#include <chrono>
#include <random>
#include <filesystem>
#include <thread>

#include "desktop/damage.h"
#include "desktop/draw_renderer.h"
#include "desktop/window.h"
#include "harness/test_game.h"

// Last: X11's macros (None, Bool) would change the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace desktop {
namespace {

ItemLook at(uint64_t look, PixelRect box) { return {look, box}; }

// Builds a frame with a single pass in a 540x960 window. Items are told apart by look number and
// box alone, so two frames built from equal arguments count as unchanged.
FrameLooks frame(std::vector<ItemLook> items, uint64_t passLook = 1) {
    FrameLooks f;
    f.width = 540;
    f.height = 960;
    f.passes.push_back({passLook, std::move(items)});
    return f;
}

TEST(KeptFrames, OnlyWhatChangedIsDrawnAgain) {
    const PixelRect whole{0, 0, 540, 960};
    const PixelRect cat{100, 300, 400, 700}, button{10, 10, 100, 100}, meter{440, 10, 530, 60};
    // The baseline that each case is compared with: looks 1 to 4, with the full-window item first.
    // A case that keeps a look and its box and order has left that item unchanged.
    const FrameLooks before = frame({at(1, whole), at(2, cat), at(3, button), at(4, meter)});
    struct Case {
        const char* what;
        FrameLooks now;
        std::vector<PixelRect> expect;
    };
    // These three copy the baseline and alter one field each, leaving the items as they are, so
    // the redraw they expect can come only from the size, the pass's look or the number of passes.
    FrameLooks resized = before;
    resized.width = 600;
    FrameLooks otherCamera = before;
    otherCamera.passes[0].look = 9;
    FrameLooks secondPass = before;
    secondPass.passes.push_back({5, {}});
    // The moved case goes from rows 300-700 to rows 320-720, and the two boxes join into rows
    // 300-720. In the reordered case looks and boxes are all the same, yet both swapped items must
    // be redrawn, because what lies on top may differ. After a resize the expected area has the
    // new width, 600, not the old 540.
    for (const Case& c : std::vector<Case>{
             {"nothing", before, {}},
             {"a new look in place", frame({at(1, whole), at(7, cat), at(3, button), at(4, meter)}), {cat}},
             {"moved: where it was and where it is",
              frame({at(1, whole), at(2, {100, 320, 400, 720}), at(3, button), at(4, meter)}),
              {{100, 300, 400, 720}}},
             {"two far apart stay two", frame({at(1, whole), at(2, cat), at(8, button), at(9, meter)}), {button, meter}},
             {"gone", frame({at(1, whole), at(2, cat), at(3, button)}), {meter}},
             {"drawn in another order", frame({at(1, whole), at(3, button), at(2, cat), at(4, meter)}), {cat, button}},
             {"most of the window: all of it", frame({at(11, whole), at(2, cat), at(3, button), at(4, meter)}), {whole}},
             {"the window's size", resized, {{0, 0, 600, 960}}},
             {"a camera's own settings", otherCamera, {whole}},
             {"another camera", secondPass, {whole}},
         }) {
        EXPECT_EQ(changedAreas(before, c.now), c.expect) << c.what;
    }
    // Off the window: nothing to draw there.
    EXPECT_TRUE(changedAreas(frame({at(1, {-50, -50, -10, -10})}), frame({at(2, {-50, -50, -10, -10})})).empty());
}

TEST(KeptFrames, RectanglesAreJoinedDownToTheMostAllowed) {
    // Four 100x100 squares at the corners of a 400x600 area. With four allowed they are far enough
    // apart to stay separate.
    std::vector<PixelRect> apart{{0, 0, 100, 100}, {300, 0, 400, 100}, {0, 500, 100, 600}, {300, 500, 400, 600}};
    EXPECT_EQ(mergeRects(apart, 4).size(), 4u);
    // Joining the two top squares gives 400x100 = 40000 pixels for 20000 of content, so 20000 are
    // wasted. Joining the two on the left gives 100x600 and wastes 40000, and a diagonal pair
    // wastes far more. The rows are therefore joined, covering 80000 pixels in all against 240000
    // for one rectangle around everything.
    const auto two = mergeRects(apart, 2);
    ASSERT_EQ(two.size(), 2u);
    long covered = 0;
    for (const PixelRect& r : two) covered += r.area();
    PixelRect all;
    for (const PixelRect& r : two) all = all.united(r);
    EXPECT_EQ(two[0], (PixelRect{0, 0, 400, 100})) << "the cheapest pair first";
    EXPECT_EQ(all, (PixelRect{0, 0, 400, 600}));
    EXPECT_LT(covered, all.area()) << "the cheapest pairs are joined, not everything";
    // Small ones near each other cost less together; overlapping ones always become one; empty
    // ones go.
    EXPECT_EQ(mergeRects({{0, 0, 10, 10}, {40, 0, 50, 10}}, 4), (std::vector<PixelRect>{{0, 0, 50, 10}}));
    // The overlapping squares become their common bounds, 150x150, although four rectangles were
    // allowed. The default-constructed rectangle is empty and must not stretch the result.
    EXPECT_EQ(mergeRects({{0, 0, 100, 100}, {50, 50, 150, 150}, {}}, 4), (std::vector<PixelRect>{{0, 0, 150, 150}}));
    // Edges are rounded outwards and then widened by the margin of 1: 1.5 goes down to 1 and then
    // 0, 2.25 to 2 and then 1, 3.0 stays 3 and becomes 4, and 4.75 goes up to 5 and then 6.
    EXPECT_EQ(enclosing(1.5f, 2.25f, 3.0f, 4.75f, 1), (PixelRect{0, 1, 4, 6}));
    // A NaN edge has to give an empty rectangle, since converting NaN to an integer is undefined
    // in C++.
    EXPECT_TRUE(enclosing(0, 0, std::nanf(""), 1, 1).empty());
}

// A frame where everything moved: hundreds of rectangles, a few come out, and every pixel that
// changed is inside one of them.
TEST(KeptFrames, ManyRectanglesBecomeAFewThatCoverThemAll) {
    // The seed is fixed, so each run tests the same rectangles and a failing round can be
    // repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        std::vector<PixelRect> in;
        const int n = 1 + static_cast<int>(random() % 400);
        for (int i = 0; i < n; ++i) {
            const int x = static_cast<int>(random() % 540), y = static_cast<int>(random() % 960);
            // Odd rounds use sides of up to 40 pixels and even rounds up to 200, to try both
            // scattered and heavily overlapping input. Nothing is clipped to 540x960, so a
            // rectangle may reach past the right or bottom edge.
            const int w = 1 + static_cast<int>(random() % (round % 2 ? 40 : 200));
            const int h = 1 + static_cast<int>(random() % (round % 2 ? 40 : 200));
            in.push_back({x, y, x + w, y + h});
        }
        const std::vector<PixelRect> out = mergeRects(in, 4);
        ASSERT_GE(out.size(), 1u);
        ASSERT_LE(out.size(), 4u);
        for (const PixelRect& r : in) {
            // Covered pixel by pixel would be slow; the corners and the centre of each are enough
            // for rectangles joined whole.
            const std::pair<int, int> points[] = {{r.x0, r.y0},
                                                  {r.x1 - 1, r.y0},
                                                  {r.x0, r.y1 - 1},
                                                  {r.x1 - 1, r.y1 - 1},
                                                  {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2}};
            for (const std::pair<int, int>& p : points) {
                const int x = p.first, y = p.second;
                // The right and bottom edges are exclusive, which is why the sampled corners use
                // x1 - 1 and y1 - 1. For a rectangle one pixel wide the centre rounds down to x0,
                // which is still inside.
                const bool inside = std::any_of(out.begin(), out.end(), [&](const PixelRect& o) {
                    return x >= o.x0 && x < o.x1 && y >= o.y0 && y < o.y1;
                });
                ASSERT_TRUE(inside) << "round " << round << ": (" << x << ", " << y << ") left out";
            }
        }
    }
}

TEST(KeptFrames, SoftwareRenderersAreKnownByName) {
    for (const char* soft : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Mesa X11 Software Rasterizer"})
        EXPECT_TRUE(Window::isSoftwareRenderer(soft)) << soft;
    // The first name contains LLVM just as the llvmpipe one does, and the second contains Mesa, so
    // neither word alone may mark a renderer as software. An empty or null name counts as not
    // software.
    for (const char* gpu : {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", "Mesa Intel(R) UHD Graphics 620", ""})
        EXPECT_FALSE(Window::isSoftwareRenderer(gpu)) << gpu;
    EXPECT_FALSE(Window::isSoftwareRenderer(nullptr));
}

// Needs a display for the GL context; skipped without one (ctest runs it under Xvfb).
// The game itself, frame after frame into a target that keeps its pixels, drawn only where
// something changed, must be the same picture as each frame drawn whole.
TEST(KeptFrames, ThePlayedGameDrawnWhereItChangedIsTheGameDrawnWhole) {
    if (!Window::displayAvailable()) GTEST_SKIP() << "no display";
    DrawListRenderer r(harness::sourceAssets(), {}, "");
    sf::RenderTexture kept, whole;
    ASSERT_TRUE(kept.create(540, 960));
    ASSERT_TRUE(whole.create(540, 960));
    engine::DrawList list;
    int compared = 0, partial = 0;
    long drawnPixels = 0, frames = 0;
    // The same play twice: the first makes all its art, so that in the second no picture
    // arrives from the workers between the two draws of a frame.
    for (const bool check : {false, true}) {
        harness::TestGame g;
        g.launch();
        // Asks for the scene's art up front and waits for the workers, so that the first frame
        // drawn already has it.
        std::vector<engine::ArtUse> uses;
        g.engine().artOfScene(uses);
        r.prefetch(uses);
        r.pipeline().waitIdle();
        // Each run begins with a full draw. In the second run the kept target still holds the last
        // picture of the first run, which says nothing about the new game's first frame.
        bool firstFrame = true;
        auto play = [&](int n, const char* where) {
            for (int f = 0; f < n; ++f) {
                g.frames(1);
                g.engine().buildDrawList(list);
                r.drawKept(kept, list, /*lastFrameKept=*/!firstFrame);
                firstFrame = false;
                // The first run compares nothing. It waits after each frame so that art first
                // needed there is finished before play goes on.
                if (!check) {
                    r.pipeline().waitIdle();
                    continue;
                }
                long area = 0;
                for (const PixelRect& a : r.lastAreas()) area += a.area();
                drawnPixels += area;
                // Adds one when the redrawn areas sum to less than the 518400 pixels of a full
                // frame.
                partial += area < 540 * 960;
                ++frames;
                // Compares one frame in fifteen, at f = 14, 29, 44 and so on, because reading back
                // two images is slow. The count starts again with each call, so 90 frames give 6
                // comparisons, 60 give 4 and 30 give 2.
                if (f % 15 != 14) continue;
                // Both pictures come from the same list, so only the way of drawing differs. SFML
                // needs display() on a render texture before its contents are read.
                r.draw(whole, list);
                kept.display();
                whole.display();
                const sf::Image a = kept.getTexture().copyToImage(), b = whole.getTexture().copyToImage();
                int differ = 0;
                for (unsigned y = 0; y < 960; ++y)
                    for (unsigned x = 0; x < 540; ++x) differ += a.getPixel(x, y) != b.getPixel(x, y);
                EXPECT_EQ(differ, 0) << where << ", frame " << f;
                ++compared;
            }
        };
        play(90, "the play room");
        ASSERT_TRUE(g.tap("DugmeKuhinja"));
        play(60, "the kitchen");
        ASSERT_TRUE(g.tap("DugmeKupatilo"));
        play(60, "the bathroom");
        ASSERT_TRUE(g.tap("DugmeSobaIgra"));
        play(60, "back in the play room");
        // Games that scroll, throw things and count points, touched now and then.
        for (const char* game : {"flappy", "jump", "CatSpikes", "watchOut", "foodDrop", "7Mastermind"}) {
            g.scene(game);
            for (int k = 0; k < 4; ++k) {
                g.pressAt({270, 400});
                // These two frames run without being drawn, so the next kept draw has to cover the
                // changes of three game frames at once.
                g.frames(2);
                g.release();
                play(30, game);
            }
        }
    }
    // The rooms take 90 + 60 + 60 + 60 = 270 frames, which is 18 comparisons. Each of the six
    // games is touched four times with 30 frames after each touch, giving 8 more apiece. A wrong
    // total means that part of the play was skipped.
    EXPECT_EQ(compared, 18 + 6 * 8);
    EXPECT_GT(partial, frames / 2) << "most frames draw only a part";
    EXPECT_LT(drawnPixels, frames * 540L * 960 / 2) << "less than half the pixels of whole frames";
}

// What the window shows (the X server's pixels of it) after frames presented only where they
// changed is the frame as drawn.
TEST(KeptFrames, TheWindowShowsTheWholeOfEachFrame) {
    if (!Window::displayAvailable()) GTEST_SKIP() << "no display";
    harness::TestGame g;
    g.launch();
    Window w({540, 960}, false, {}, harness::sourceAssets());
    // A connection of the test's own, so the pixels come from the server and not from the window's
    // drawing state.
    Display* dpy = XOpenDisplay(nullptr);
    ASSERT_NE(dpy, nullptr);
    engine::DrawList list;
    // The process id keeps test programs running at the same time from writing to the same
    // picture.
    const auto shot = std::filesystem::temp_directory_path() / ("maca-kept-" + std::to_string(::getpid()) + ".png");
    // Returns nothing because the ASSERT macros need a void function. A failed one leaves only
    // this comparison, not the whole test.
    auto compare = [&](const char* where) {
        // Time for the X server to take what was sent.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        XSync(dpy, False);
        std::string error;
        ASSERT_TRUE(w.saveScreenshot(shot.string(), &error)) << error;
        sf::Image drawn;
        ASSERT_TRUE(drawn.loadFromFile(shot.string()));
        // The leading colons select X11's window id type, since Window alone means desktop::Window
        // here.
        XImage* img = XGetImage(dpy, static_cast<::Window>(w.nativeHandle()), 0, 0, 540, 960, AllPlanes, ZPixmap);
        ASSERT_NE(img, nullptr);
        int differ = 0;
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 540; ++x) {
                const unsigned long p = XGetPixel(img, x, y);
                const sf::Color c = drawn.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
                // Takes 8 bits each for red, green and blue, from the top down: 0x336699 splits
                // into 0x33, 0x66 and 0x99. Alpha is left out, as the comparison is about visible
                // colour.
                differ += ((p >> 16) & 0xff) != c.r || ((p >> 8) & 0xff) != c.g || (p & 0xff) != c.b;
            }
        XDestroyImage(img);
        EXPECT_EQ(differ, 0) << where;
    };
    // Runs one full turn of the window per game frame. Art is requested before the list is drawn,
    // and input from the desktop is refused so that only the test's own taps drive the game.
    auto play = [&](int n) {
        for (int f = 0; f < n; ++f) {
            engine::Input ignored;
            w.pollEvents(ignored, {}, /*acceptInput=*/false);
            g.frames(1);
            w.prefetchArt(g.engine());
            g.engine().buildDrawList(list);
            w.draw(list);
            w.display();
        }
    };
    play(60);
    compare("the play room");
    ASSERT_TRUE(g.tap("DugmeKuhinja"));
    play(40);
    compare("the kitchen");
    std::filesystem::remove(shot);
    XCloseDisplay(dpy);
}

}  // namespace
}  // namespace desktop
