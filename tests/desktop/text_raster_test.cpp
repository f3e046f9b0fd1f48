/*
 * Tests text layout and drawing: glyphs chosen from several fonts, line breaking, alignment, the
 * cache of drawn strings and UTF-8 decoding. placements() gives the glyph positions without a
 * picture, and render() gives the bitmap with its metrics. The two are tied to the string by
 * `cluster`, the byte offset of the character a glyph belongs to, which many checks look up. Most
 * tests share one rasteriser, while those that measure its cache make their own. The expected
 * family names need those fonts to be installed.
 */
#include "desktop/raster/text_raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "desktop/raster/utf8.h"

namespace desktop {
namespace {

// One rasteriser for the whole program: font discovery happens once, as in the game.
TextRasterizer& text() {
    // Made at the first call and kept until the program ends. Its cache therefore carries over
    // from test to test, and nothing may depend on what it holds.
    static TextRasterizer instance;
    return instance;
}

struct Sample {
    const char* name;
    const char* utf8;
    const char* family;  // the font expected to draw its letters
};
void PrintTo(const Sample& p, std::ostream* os) { *os << p.name; }

// The Arabic sample is "مرحبا القطة" as the game hands it over: joined presentation forms, visual order.
const Sample kSamples[] = {
    {"Serbian", "Mačka čeka", "Noto Sans"},
    {"Greek", "Γάτα", "Noto Sans"},
    {"Russian", "Кошка", "Noto Sans"},
    {"Vietnamese", "Con mèo đẹp quá", "Noto Sans"},
    {"Arabic", "\uFE94\uFEC4\uFED8\uFEDF\uFE8D \uFE8E\uFE92\uFEA3\uFEAE\uFEE3", "Noto Sans Arabic"},
    {"Thai", "แมวน่ารัก", "Noto Sans Thai"},
    {"ThaiStacked", "ที่นี่", "Noto Sans Thai"},
    {"Chinese", "小猫", "WenQuanYi Micro Hei"},
};

class EveryScript : public ::testing::TestWithParam<Sample> {};

TEST_P(EveryScript, DrawsEveryCharacterWithARealGlyph) {
    const Sample s = GetParam();
    const TextLayout layout = text().placements(s.utf8, {24});
    ASSERT_FALSE(layout.glyphs.empty());
    std::set<uint32_t> clusters;
    for (const GlyphPlacement& g : layout.glyphs) {
        // Glyph 0 is the one a font shows for characters it does not have.
        EXPECT_NE(g.glyph, 0u) << "missing glyph at byte " << g.cluster << " in " << text().fontFamily(g.face);
        clusters.insert(g.cluster);
        // A space draws nothing, so it may come from whichever font is in use around it. Only the
        // other characters have to come from the expected one.
        const bool isSpace = std::string_view(s.utf8).substr(g.cluster, 1) == " ";
        if (!isSpace) {
            EXPECT_EQ(text().fontFamily(g.face), s.family) << "byte " << g.cluster;
        }
    }
    // Every character belongs to some drawn cluster.
    for (const CodePoint& cp : decodeUtf8(s.utf8)) {
        // Finds the first cluster after the character; if that is the first of all, no cluster
        // starts at or before it. In the stacked Thai sample each character takes 3 bytes and the
        // clusters start at 0 and 9. The mark at byte 3 finds 9, so it belongs to cluster 0.
        auto next = clusters.upper_bound(cp.offset);
        EXPECT_NE(next, clusters.begin()) << "character at byte " << cp.offset << " is not drawn";
    }
    const RenderedText& r = text().render(s.utf8, {24});
    ASSERT_FALSE(r.bitmap.empty());
    int inked = 0;
    // Starts at byte 3 and steps by 4, so it reads only alpha and counts the pixels that are more
    // than half covered.
    for (size_t i = 3; i < r.bitmap.rgba.size(); i += 4) inked += r.bitmap.rgba[i] > 128;
    EXPECT_GT(inked, 20);
}

INSTANTIATE_TEST_SUITE_P(Samples, EveryScript, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.name); });

// The comparisons are strict, so boxes that merely share an edge do not overlap.
bool overlap(const GlyphPlacement& a, const GlyphPlacement& b) {
    return a.inkLeft < b.inkRight && b.inkLeft < a.inkRight && a.inkTop < b.inkBottom && b.inkTop < a.inkBottom;
}

TEST(ThaiMarks, StackWithoutTouching) {
    // ท + sara ii + mai ek, twice: the tone mark has to climb above the vowel, not sit on it.
    for (float size : {16.f, 24.f, 48.f}) {
        const TextLayout layout = text().placements("ที่นี่", {size});
        // Glyphs of one cluster stay in layout order, which the checks below rely on: 0 is the
        // consonant, 1 the vowel and 2 the tone mark.
        std::map<uint32_t, std::vector<GlyphPlacement>> byCluster;
        for (const GlyphPlacement& g : layout.glyphs) byCluster[g.cluster].push_back(g);
        int stacked = 0;
        for (const auto& [cluster, glyphs] : byCluster) {
            ASSERT_EQ(glyphs.size(), 3u) << "cluster at byte " << cluster;
            for (size_t i = 0; i < glyphs.size(); ++i) {
                ASSERT_TRUE(glyphs[i].hasInk());
                for (size_t j = i + 1; j < glyphs.size(); ++j) {
                    EXPECT_FALSE(overlap(glyphs[i], glyphs[j])) << "size " << size << ", glyphs " << i << " and " << j;
                }
            }
            // Each mark sits above the previous one.
            EXPECT_LE(glyphs[2].inkBottom, glyphs[1].inkTop);
            // y grows downwards. The vowel may reach into the upper half of the consonant's box:
            // with ink from 10 to 20 it has to end at 15 or above. The tone mark gets no such
            // allowance over the vowel.
            EXPECT_LE(glyphs[1].inkBottom, glyphs[0].inkTop + (glyphs[0].inkBottom - glyphs[0].inkTop) / 2);
            ++stacked;
        }
        // Without this count, a layout with no clusters at all would pass the loop unchecked.
        EXPECT_EQ(stacked, 2);
    }
}

TEST(ScriptMix, SharesOneBaselineAcrossFonts) {
    const TextLayout layout = text().placements("Cat แมว 小猫 \uFEE3\uFEEC", {20});
    std::set<int> faces;
    std::set<uint32_t> seen;
    for (const GlyphPlacement& g : layout.glyphs) {
        faces.insert(g.face);
        // insert() reports true only the first time a cluster is seen, so just its first glyph has
        // to sit on the baseline. Marks that follow may be raised.
        if (seen.insert(g.cluster).second) {
            EXPECT_EQ(g.y, layout.baseline) << "byte " << g.cluster;
        }
    }
    // Latin, Thai, Chinese and Arabic letters, each from a face of its own.
    EXPECT_GE(faces.size(), 4u);
    // The line is tall enough for every font on it.
    EXPECT_GE(layout.lineHeight, 20 * 1.2);
}

int inkWidth(const std::string& s, const TextStyle& style = {24}) { return text().render(s, style).metrics.width; }

TEST(TextMetrics, WidthGrowsWithTheText) {
    EXPECT_LT(inkWidth("M"), inkWidth("Mač"));
    EXPECT_LT(inkWidth("Mač"), inkWidth("Mačka čeka"));
    EXPECT_LT(inkWidth("小"), inkWidth("小猫"));
    EXPECT_LT(inkWidth("Mačka", {12}), inkWidth("Mačka", {24}));
}

TEST(TextMetrics, LinesStackByTheLineHeight) {
    const RenderedText& one = text().render("Maca", {24});
    // A copy, so that the later render() calls cannot affect it through the reference.
    const TextMetrics m1 = one.metrics;
    const TextMetrics m3 = text().render("Maca\nje\ngladna", {24}).metrics;
    EXPECT_EQ(m1.lines, 1);
    EXPECT_EQ(m3.lines, 3);
    EXPECT_EQ(m3.lineHeight, m1.lineHeight);
    EXPECT_EQ(m3.height, 3 * m1.lineHeight);
    EXPECT_GT(m1.baseline, 0);
    EXPECT_LT(m1.baseline, m1.lineHeight);
    // Empty text still counts as one line, with no width.
    const TextMetrics blank = text().render("", {24}).metrics;
    EXPECT_EQ(blank.width, 0);
    EXPECT_EQ(blank.lines, 1);
}

struct WrapCase {
    const char* name;
    const char* utf8;
    float maxWidth;
    int minLines;
};
void PrintTo(const WrapCase& p, std::ostream* os) { *os << p.name; }

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksIntoMoreLinesThatFit) {
    const WrapCase c = GetParam();
    // No maximum width is given, so the text stays on one line and serves as the measure for the
    // wrapped one.
    const TextLayout free = text().placements(c.utf8, {20});
    const TextLayout wrapped = text().placements(c.utf8, {20, TextAlign::Left, c.maxWidth});
    EXPECT_EQ(free.lines, 1);
    EXPECT_GE(wrapped.lines, c.minLines);
    EXPECT_LE(wrapped.width, c.maxWidth);
    // Only spaces at the breaks may be dropped, and no line starts with a space or a mark torn from its base.
    EXPECT_LE(wrapped.glyphs.size(), free.glyphs.size());
    // n lines have n - 1 breaks, and each may drop one space. If 40 glyphs wrap into 4 lines, at
    // least 37 have to remain.
    EXPECT_GE(wrapped.glyphs.size() + wrapped.lines - 1, free.glyphs.size());
    const std::vector<CodePoint> cps = decodeUtf8(c.utf8);
    int line = -1;
    for (const GlyphPlacement& g : wrapped.glyphs) {
        if (g.line == line) continue;
        EXPECT_EQ(g.line, line + 1);
        line = g.line;
        // Looks up the character that starts at the glyph's byte offset. A cluster that pointed
        // into the middle of a character would not be found.
        const auto cp = std::find_if(cps.begin(), cps.end(), [&](const CodePoint& p) { return p.offset == g.cluster; });
        ASSERT_NE(cp, cps.end());
        const char32_t c0 = cp->value;
        EXPECT_NE(c0, U' ') << "line " << line;
        // These ranges are the Thai vowel signs and tone marks written above or below a consonant,
        // which make no sense at the start of a line.
        EXPECT_FALSE(c0 == 0x0E31 || (c0 >= 0x0E34 && c0 <= 0x0E3A) || (c0 >= 0x0E47 && c0 <= 0x0E4E))
            << "line " << line << " starts with a Thai mark";
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, Wrapping,
                         ::testing::Values(WrapCase{"Words", "Maca spava na toplom kauču u dnevnoj sobi", 120, 3},
                                           WrapCase{"Chinese", "小猫在温暖的沙发上睡觉", 70, 3},
                                           WrapCase{"ThaiWithoutSpaces", "แมวน่ารักนอนหลับอยู่บนโซฟา", 60, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Wrapping, NarrowerThanAnyLetterPutsEachClusterOnItsOwnLine) {
    // Marks never leave their base, and the space between the words is dropped at the break.
    const TextLayout layout = text().placements("ที่นี่ 小猫", {20, TextAlign::Left, 1});
    // Two Thai clusters and two Chinese characters. A width of 1 pixel cannot hold even one of
    // them, yet layout has to go on, with one cluster per line.
    EXPECT_EQ(layout.lines, 4);
    std::map<int, std::set<uint32_t>> clustersByLine;
    for (const GlyphPlacement& g : layout.glyphs) clustersByLine[g.line].insert(g.cluster);
    for (const auto& [line, clusters] : clustersByLine) EXPECT_EQ(clusters.size(), 1u) << "line " << line;
}

TEST(Wrapping, KeepsWholeGlyphCountAndOrderForWords) {
    const std::string s = "one two three four";
    const TextLayout wrapped = text().placements(s, {20, TextAlign::Left, 60});
    std::string drawn;
    // The text is plain ASCII, so a cluster offset is also the index of the letter. Collecting the
    // letters shows both a lost glyph and a wrong order.
    for (const GlyphPlacement& g : wrapped.glyphs) drawn += s[g.cluster];
    EXPECT_EQ(drawn, "onetwothreefour");  // spaces at the breaks are dropped, nothing else
    EXPECT_EQ(wrapped.lines, 4);
}

TEST(Wrapping, FillsVisualOrderRightToLeftTextFromTheRight) {
    // Two Arabic words in visual order: the right one is read first, so it must become the top line.
    const std::string s = "\uFE94\uFEC4\uFED8\uFEDF\uFE8D \uFE8E\uFE92\uFEA3\uFEAE\uFEE3";
    const TextLayout one = text().placements(s, {20});
    // 70% of the full width is too little for both words together, which forces one break at the
    // space.
    const TextLayout two = text().placements(s, {20, TextAlign::Right, one.width * 0.7f});
    ASSERT_EQ(two.lines, 2);
    const size_t space = s.find(' ');
    for (const GlyphPlacement& g : two.glyphs) EXPECT_EQ(g.line, g.cluster > space ? 0 : 1) << "byte " << g.cluster;
}

TEST(Alignment, MovesTheShortLine) {
    const std::string s = "Maca\nje jako gladna";
    int firstInk[3] = {};
    const TextAlign aligns[3] = {TextAlign::Left, TextAlign::Centre, TextAlign::Right};
    int width = 0;
    for (int a = 0; a < 3; ++a) {
        const TextLayout layout = text().placements(s, {20, aligns[a]});
        // The longer second line sets the width, and the first is the one that shifts.
        width = layout.width;
        // The first glyph belongs to the first line, so its left ink edge shows where that line
        // begins.
        firstInk[a] = layout.glyphs.front().inkLeft;
        int right = 0;
        for (const GlyphPlacement& g : layout.glyphs)
            if (g.line == 0) right = std::max(right, g.inkRight);
        if (aligns[a] == TextAlign::Right) {
            EXPECT_NEAR(right, width, 3);
        }
    }
    // Centring moves the line by half of the free space and right alignment by all of it. With a
    // width of 120 and a short line of 40, it starts at about 0, 40 and 80, and each step is more
    // than a quarter of the width, 30.
    EXPECT_LE(firstInk[0], 3);
    EXPECT_GT(firstInk[1], firstInk[0] + width / 4);
    EXPECT_GT(firstInk[2], firstInk[1] + width / 4);
}

TEST(TextRasterizer, DrawsWhiteCoverageInsideTheBitmap) {
    const RenderedText& r = text().render("Maca", {32});
    const TextMetrics& m = r.metrics;
    EXPECT_GE(r.bitmap.width, m.originX + m.width - 2);
    EXPECT_GE(r.bitmap.height, m.originY + m.height);
    bool sawInk = false;
    // Colour is white in all pixels, even in fully transparent ones. Only alpha tells how much of
    // a pixel the letter covers.
    for (size_t i = 0; i < r.bitmap.rgba.size(); i += 4) {
        EXPECT_EQ(r.bitmap.rgba[i], 255);
        EXPECT_EQ(r.bitmap.rgba[i + 1], 255);
        EXPECT_EQ(r.bitmap.rgba[i + 2], 255);
        sawInk |= r.bitmap.rgba[i + 3] == 255;
    }
    EXPECT_TRUE(sawInk);
}

TEST(TextRasterizer, DrawsTheSameStringOnce) {
    // A rasteriser of its own, since the shared one may already hold strings from other tests.
    TextRasterizer fresh;
    const RenderedText* first = &fresh.render("Maca je gladna", {24});
    const size_t bytes = fresh.cacheBytes();
    EXPECT_EQ(&fresh.render("Maca je gladna", {24}), first);
    EXPECT_EQ(fresh.cacheBytes(), bytes);
    // The size is part of what identifies a cached string, so 25 makes a second picture and adds
    // to the bytes.
    EXPECT_NE(&fresh.render("Maca je gladna", {25}), first);
    EXPECT_GT(fresh.cacheBytes(), bytes);
}

TEST(TextRasterizer, ForgetsTheLeastRecentlyDrawnPastItsLimit) {
    // Digits share one advance, so these strings all cost the same bytes.
    TextRasterizer fresh;
    const size_t oneString = fresh.render("1111", {24}).bitmap.bytes();
    // Room for three and a half strings: three fit, and the fourth puts the cache over the limit
    // and pushes one out.
    fresh.setCacheLimit(oneString * 7 / 2);
    const RenderedText* first = &fresh.render("1111", {24});
    fresh.render("2222", {24});
    const RenderedText* third = &fresh.render("3333", {24});
    EXPECT_EQ(&fresh.render("1111", {24}), first);  // touched again: "2222" is now the least recent
    // The order of use, oldest first, is now 2222, 3333, 1111, so adding 4444 drops 2222. If age
    // alone counted, 1111 would go instead.
    fresh.render("4444", {24});
    EXPECT_EQ(fresh.cachedStrings(), 3u);
    EXPECT_EQ(&fresh.render("1111", {24}), first);
    EXPECT_EQ(&fresh.render("3333", {24}), third);
    EXPECT_EQ(fresh.cachedStrings(), 3u) << "both were still cached, so \"2222\" was the one dropped";
    fresh.setCacheLimit(0);
    EXPECT_EQ(fresh.cachedStrings(), 1u) << "the newest string always survives: its reference is in use";
}

TEST(TextRasterizer, TriesGivenFontFilesFirst) {
    const std::string serif = "/usr/share/fonts/truetype/noto/NotoSerif-Regular.ttf";  // fonts-noto-core
    // The second file does not exist and must be passed over without spoiling the rest of the
    // list.
    TextRasterizer custom({serif, "/nonexistent/font.ttf"});
    const TextLayout layout = custom.placements("Maca แมว", {20});
    EXPECT_EQ(custom.fontFile(layout.glyphs.front().face), serif);
    // The given font serves only the letters it has; the Thai ones still come from the fonts found
    // on the system.
    EXPECT_EQ(custom.fontFamily(layout.glyphs.back().face), "Noto Sans Thai");
}

// A text's font (the Thai font a loader gives Thai texts) draws what it has; the rest falls back.
TEST(TextRasterizer, TheStylesFamilyDrawsWhatItHas) {
    struct Case {
        const char* family;
        const char* thai;
        const char* latin;
    };
    const Case cases[] = {
        {"Noto Serif Thai", "Noto Serif Thai", "Noto Sans"},  // fonts-noto-core; it has no Latin letters
        {"", "Noto Sans Thai", "Noto Sans"},
        {"No Such Family", "Noto Sans Thai", "Noto Sans"},
    };
    for (const Case& c : cases) {
        // The zero is the maximum width and means no wrapping. An unknown family must behave like
        // an empty one.
        const TextLayout layout = text().placements("Maca แมว", {20, TextAlign::Left, 0, c.family});
        // Four Latin letters, a space and three Thai letters. With this count certain, the first
        // glyph is a Latin letter and the last a Thai one.
        ASSERT_EQ(layout.glyphs.size(), 8u) << c.family;
        EXPECT_EQ(text().fontFamily(layout.glyphs.front().face), c.latin) << c.family;
        EXPECT_EQ(text().fontFamily(layout.glyphs.back().face), c.thai) << c.family;
    }
    // The same string in two fonts is two pictures.
    const RenderedText& serif = text().render("แมว", {30, TextAlign::Left, 0, "Noto Serif Thai"});
    // The pixels are copied because the second render() works on the same cache, and the reference
    // is only certain to hold for the newest string.
    const std::vector<uint8_t> serifPixels = serif.bitmap.rgba;
    EXPECT_NE(text().render("แมว", {30}).bitmap.rgba, serifPixels);
}

// HarfBuzz and our decoder cut broken sequences differently; lines are broken by looking up the
// characters around each cluster, so each cut has to be found (the sanitizer build watches).
TEST(TextRasterizer, SurvivesBrokenUtf8) {
    // The first entry is split into two literals because a hex escape takes in every hex digit
    // that follows, so the letters c and a would become part of \x28.
    const char* const broken[] = {
        "Ma\xC3\x28"
        "ca\xF0\x9F",                          // a lead byte without its tail; a cut-off ending
        "\xED\xA0\x80 ma\xED\xBF\xBF",         // surrogates
        "\xC0\xAF\xE0\x80\xAF mi\xC1",         // overlong forms
        "\xE2\x82 \xF4\x90\x80\x80 \xFF",      // a cut-off middle, beyond U+10FFFF, never a lead
        "\x80\x80\x80 \xD9\x85\xD8 \xE0\xB8",  // stray tails, cut Arabic and Thai
    };
    for (const char* s : broken) {
        TextStyle narrow{20};
        narrow.maxWidth = 30;  // every gap is a break to look at
        // Which replacement is drawn does not matter here, only that both the unwrapped and the
        // wrapped layout finish and leave a picture.
        EXPECT_FALSE(text().render(s, {20}).bitmap.empty()) << s;
        EXPECT_FALSE(text().render(s, narrow).bitmap.empty()) << s;
    }
}

struct AnchorCase {
    TextAnchor anchor;
    float x, y;
};

TEST(BitmapOffset, PutsTheBoxPointOnTheAnchor) {
    TextMetrics m;
    m.width = 100;
    m.height = 40;
    m.originX = 2;
    m.originY = 3;
    // The bitmap's origin is always taken off, then none, half or all of the box. For MiddleRight
    // x is -2 - 100 = -102 and y is -3 - 20 = -23.
    const AnchorCase cases[] = {
        {TextAnchor::UpperLeft, -2, -3},   {TextAnchor::UpperCentre, -52, -3},   {TextAnchor::UpperRight, -102, -3},
        {TextAnchor::MiddleLeft, -2, -23}, {TextAnchor::MiddleCentre, -52, -23}, {TextAnchor::MiddleRight, -102, -23},
        {TextAnchor::LowerLeft, -2, -43},  {TextAnchor::LowerCentre, -52, -43},  {TextAnchor::LowerRight, -102, -43},
    };
    for (const AnchorCase& c : cases) {
        const engine::Vec2 offset = bitmapOffset(m, c.anchor);
        EXPECT_FLOAT_EQ(offset.x, c.x) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(offset.y, c.y) << static_cast<int>(c.anchor);
    }
}

TEST(Utf8, DecodesWithOffsetsAndReplacesBadBytes) {
    // One, two and three byte characters, then a byte that is never valid, then a four byte
    // character. The bad byte at offset 6 becomes a single U+FFFD and uses up only itself, so the
    // last character is still found whole at offset 7.
    const std::vector<CodePoint> cps = decodeUtf8("a\xC4\x8D\xE5\xB0\x8F\xFF\xF0\x9F\x90\x88");
    ASSERT_EQ(cps.size(), 5u);
    EXPECT_EQ(cps[0].value, U'a');
    EXPECT_EQ(cps[1].value, U'č');
    EXPECT_EQ(cps[1].offset, 1u);
    EXPECT_EQ(cps[2].value, U'小');
    EXPECT_EQ(cps[3].value, 0xFFFDu);
    EXPECT_EQ(cps[4].value, 0x1F408u);
    EXPECT_EQ(cps[4].offset, 7u);
}

}  // namespace
}  // namespace desktop
