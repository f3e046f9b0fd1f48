/*
 * Tests drawing SVG files to RGBA bitmaps: the size read from the document, stretching to the size
 * asked for, the cache and the refusals. Each test makes its own SvgRasterizer on a root folder,
 * so cached pictures and remembered failures do not leak from one to the next. Failures show up as
 * a null bitmap or an empty size, with the reason in lastError(). Besides the test data, one test
 * writes to a temporary folder of its own.
 */
#include "desktop/raster/svg_raster.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

namespace desktop {
namespace {

const std::string kData = MACA_TEST_DATA;

// Copies the four channel bytes of one pixel into ints, so that they compare and print as numbers.
std::array<int, 4> at(const Bitmap& b, int x, int y) {
    const uint8_t* p = b.pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

TEST(SvgRasterizer, ReadsTheDocumentsOwnSize) {
    SvgRasterizer svg(kData);
    const auto size = svg.intrinsicSize("desktop/squares.svg");
    ASSERT_TRUE(size.has_value()) << svg.lastError();
    EXPECT_FLOAT_EQ(size->x, 40);
    EXPECT_FLOAT_EQ(size->y, 20);
}

TEST(SvgRasterizer, FallsBackToTheViewBoxWhenTheDocumentHasNoSize) {
    SvgRasterizer svg(kData);
    const auto size = svg.intrinsicSize("desktop/viewbox_only.svg");
    ASSERT_TRUE(size.has_value()) << svg.lastError();
    EXPECT_FLOAT_EQ(size->x, 30);
    EXPECT_FLOAT_EQ(size->y, 60);
    // The top half is white, the bottom half empty, whatever size it is drawn at.
    const Bitmap* b = svg.rasterize("desktop/viewbox_only.svg", 10, 40);
    ASSERT_NE(b, nullptr) << svg.lastError();
    // The 30x60 view is squeezed into 10x40 without keeping its proportions. Rows 10 and 30 lie in
    // the middle of the two halves, away from the blended edge between them.
    EXPECT_EQ(at(*b, 5, 10), (std::array<int, 4>{255, 255, 255, 255}));
    EXPECT_EQ(at(*b, 5, 30)[3], 0);
}

TEST(SvgRasterizer, StretchesToTheSizeAskedWithStraightColours) {
    SvgRasterizer svg(kData);
    // Twice as wide and four times as tall as the document: each quarter is 40x40 pixels.
    const Bitmap* b = svg.rasterize("desktop/squares.svg", 80, 80);
    ASSERT_NE(b, nullptr) << svg.lastError();
    ASSERT_EQ(b->width, 80);
    ASSERT_EQ(b->height, 80);
    ASSERT_EQ(b->rgba.size(), 80u * 80u * 4u);
    EXPECT_EQ(at(*b, 5, 5), (std::array<int, 4>{255, 0, 0, 255}));
    // A point near the far side of the upper right quarter, x 40-79 and y 0-39, so a picture that
    // was not stretched to the full width would miss it.
    EXPECT_EQ(at(*b, 75, 35), (std::array<int, 4>{0, 255, 0, 255}));
    // Half-transparent blue must come back as full blue at half alpha, not darkened by premultiplying.
    const auto blue = at(*b, 20, 60);
    EXPECT_EQ(blue[0], 0);
    EXPECT_EQ(blue[1], 0);
    EXPECT_EQ(blue[2], 255);
    // Half of 255 is 127.5, so either way of rounding is accepted.
    EXPECT_NEAR(blue[3], 128, 1);
    EXPECT_EQ(at(*b, 60, 60)[3], 0);
}

TEST(SvgRasterizer, DrawsEachFileOncePerSize) {
    SvgRasterizer svg(kData);
    const Bitmap* first = svg.rasterize("desktop/squares.svg", 40, 20);
    ASSERT_NE(first, nullptr);
    const Bitmap* bigger = svg.rasterize("desktop/squares.svg", 80, 40);
    ASSERT_NE(bigger, nullptr);
    EXPECT_NE(first, bigger);
    // The same address means that the picture came from the cache, and also that adding the bigger
    // one did not move it.
    EXPECT_EQ(svg.rasterize("desktop/squares.svg", 40, 20), first);
    // 800 and 3200 pixels at 4 bytes each make 16000 bytes. The repeated request must not have
    // added to that.
    EXPECT_EQ(svg.cacheBytes(), (40u * 20u + 80u * 40u) * 4u);
    svg.clear();
    EXPECT_EQ(svg.cacheBytes(), 0u);
}

struct BadCase {
    const char* path;
    const char* reason;  // part of the message after "<path>: "
};
// GoogleTest finds this by its argument type and prints the path in place of the raw bytes of the
// struct.
void PrintTo(const BadCase& p, std::ostream* os) { *os << p.path; }

class SvgRasterizerRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(SvgRasterizerRefuses, WithAClearError) {
    // The root is the desktop folder itself, so ../desktop/squares.svg leads to a file that
    // exists. It must be refused for the form of its path, not for being missing.
    SvgRasterizer svg(kData + "/desktop");
    const BadCase c = GetParam();
    EXPECT_EQ(svg.rasterize(c.path, 16, 16), nullptr);
    // Copied before intrinsicSize() is called below, since that call fails too and may set the
    // message anew.
    const std::string error = svg.lastError();
    // rfind with position 0 can match only at the start, so this says that the message begins with
    // the path as it was given.
    EXPECT_EQ(error.rfind(std::string(c.path) + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_FALSE(svg.intrinsicSize(c.path).has_value());
}

INSTANTIATE_TEST_SUITE_P(BadFiles, SvgRasterizerRefuses,
                         ::testing::Values(BadCase{"broken.svg", "cannot parse"},
                                           BadCase{"art/missing.svg", "not found"},
                                           BadCase{"../desktop/squares.svg", "inside the asset root"},
                                           BadCase{"art/../../desktop/squares.svg", "inside the asset root"},
                                           BadCase{"/etc/passwd", "inside the asset root"}));

TEST(SvgRasterizer, RemembersAFailureInsteadOfReadingTheDiskAgain) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "maca-svg-failure";
    std::filesystem::create_directories(dir);
    // A copy left by an interrupted run would make the first attempt succeed, and copy_file throws
    // when its target already exists.
    std::filesystem::remove(dir / "late.svg");
    SvgRasterizer svg(dir.string());
    EXPECT_EQ(svg.rasterize("late.svg", 8, 8), nullptr);
    // From here on the file is there and valid, so a null result can come only from the remembered
    // failure.
    std::filesystem::copy_file(kData + "/desktop/squares.svg", dir / "late.svg");
    EXPECT_EQ(svg.rasterize("late.svg", 8, 8), nullptr) << "a failed file must not be retried every frame";
    EXPECT_NE(svg.lastError().find("late.svg: "), std::string::npos);
    svg.clear();  // an explicit reload does read it again
    EXPECT_NE(svg.rasterize("late.svg", 8, 8), nullptr) << svg.lastError();
    std::filesystem::remove_all(dir);
}

TEST(SvgRasterizer, RefusesSizesItCannotDraw) {
    SvgRasterizer svg(kData);
    EXPECT_EQ(svg.rasterize("desktop/squares.svg", 0, 10), nullptr);
    EXPECT_NE(svg.lastError().find("0x10"), std::string::npos) << svg.lastError();
    // A refused size must not be remembered against the file: the same path still draws at a size
    // that is possible.
    EXPECT_NE(svg.rasterize("desktop/squares.svg", 10, 10), nullptr);
}

TEST(StaysInsideRoot, AcceptsOnlyRelativePathsWithoutParentSteps) {
    EXPECT_TRUE(staysInsideRoot("art/cat/head.svg"));
    // Two dots inside a name are not a parent step; only a whole path part of two dots is.
    EXPECT_TRUE(staysInsideRoot("./art/x..y.svg"));
    EXPECT_FALSE(staysInsideRoot(""));
    EXPECT_FALSE(staysInsideRoot("/art/x.svg"));
    EXPECT_FALSE(staysInsideRoot(".."));
    EXPECT_FALSE(staysInsideRoot("art/cat/../../../x.svg"));
}

}  // namespace
}  // namespace desktop
