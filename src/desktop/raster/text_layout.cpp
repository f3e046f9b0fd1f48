#include "desktop/raster/text_layout.h"

#include <hb.h>

#include <algorithm>
#include <cmath>

#include "desktop/raster/utf8.h"

namespace desktop {

namespace {

struct Run {
    int face;
    hb_script_t script;
    size_t begin, end;  // code point indices
};

struct Shaped {
    int face;
    uint32_t glyph, cluster;
    int32_t advance, xOffset, yOffset;  // 1/64 px, y up
};

// Glyphs sharing one cluster (a base with its marks, a ligature): the smallest piece a line may break around.
struct Group {
    size_t begin, end;  // glyph indices
    int32_t advance;
    bool space;
    bool breakBefore;  // a line may end between the previous group and this one
};

struct Line {
    size_t begin, end;  // group indices, in drawing order
};

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

bool isControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0); }

bool isBreakingSpace(char32_t c) {
    return c == ' ' || c == 0x3000 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B && c != 0x2007) || c == 0x205F;
}

bool clingsToBase(char32_t c) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK: return true;
        default: return c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
    }
}

// Chinese (and Japanese) lines may break between any two characters, not only at spaces.
bool isIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
        (c >= 0x20000 && c <= 0x3FFFF);
}

bool mayNotStartLine(char32_t c) {
    static constexpr std::u32string_view closers = U"!),.:;?]}、。〉》」』】〕〗〙〛ー々ゝゞ・！），．：；？］｝～";
    return closers.find(c) != std::u32string_view::npos;
}

bool mayNotEndLine(char32_t c) {
    static constexpr std::u32string_view openers = U"([{〈《「『【〔〖〘〚（［｛";
    return openers.find(c) != std::u32string_view::npos;
}

bool isNeutral(hb_script_t s) { return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN; }

class ParagraphShaper {
public:
    ParagraphShaper(FontLibrary& fonts, std::string_view text, const std::vector<CodePoint>& cps, int size64,
                    int preferredFace)
        : fonts_(fonts), text_(text), cps_(cps), size64_(size64), preferred_(preferredFace),
          buffer_(hb_buffer_create()) {}
    ~ParagraphShaper() { hb_buffer_destroy(buffer_); }
    ParagraphShaper(const ParagraphShaper&) = delete;
    ParagraphShaper& operator=(const ParagraphShaper&) = delete;

    std::vector<int> facesUsed;

    std::vector<Shaped> shape(size_t begin, size_t end) {
        std::vector<Shaped> out;
        for (const Run& run : itemise(begin, end)) shapeRun(run, out);
        return out;
    }

private:
    // Splits at every change of font or script. A mark or a neutral character (space, digit, punctuation)
    // stays with the run before it when that font can draw it, so Thai tone marks sit on their own base
    // glyph and a space does not cut a line of Thai into separately shaped pieces.
    std::vector<Run> itemise(size_t begin, size_t end) {
        std::vector<Run> runs;
        hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
        for (size_t i = begin; i < end; ++i) {
            const char32_t c = cps_[i].value;
            if (isControl(c)) {
                current_ = -1;
                continue;
            }
            const hb_script_t script = hb_unicode_script(unicode, c);
            Run* run = current_ >= 0 ? &runs[current_] : nullptr;
            const bool follows = run && run->end == i;
            if (follows && (clingsToBase(c) || isNeutral(script)) && fonts_.hasChar(run->face, c)) {
                run->end = i + 1;
                continue;
            }
            int face = fonts_.hasChar(preferred_, c) ? preferred_ : fonts_.faceFor(c);
            if (face < 0) face = follows ? run->face : fonts_.primaryFace();
            if (follows && face == run->face &&
                (isNeutral(script) || isNeutral(run->script) || script == run->script)) {
                if (isNeutral(run->script)) run->script = script;
                run->end = i + 1;
                continue;
            }
            runs.push_back({face, script, i, i + 1});
            current_ = static_cast<int>(runs.size()) - 1;
        }
        current_ = -1;
        return runs;
    }

    void shapeRun(const Run& run, std::vector<Shaped>& out) {
        hb_font_t* font = fonts_.shapingFont(run.face, size64_);
        if (!font) return;
        if (std::find(facesUsed.begin(), facesUsed.end(), run.face) == facesUsed.end()) facesUsed.push_back(run.face);
        const uint32_t from = cps_[run.begin].offset;
        const uint32_t to = cps_[run.end - 1].offset + cps_[run.end - 1].length;
        hb_buffer_clear_contents(buffer_);
        hb_buffer_add_utf8(buffer_, text_.data(), static_cast<int>(text_.size()), from, static_cast<int>(to - from));
        if (!isNeutral(run.script)) hb_buffer_set_script(buffer_, run.script);
        // The game hands over right-to-left text already reordered (and Arabic already in its joined
        // presentation forms), so it is drawn left to right exactly as it arrives.
        if (hb_script_get_horizontal_direction(run.script) == HB_DIRECTION_RTL)
            hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buffer_);
        hb_shape(font, buffer_, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);
        for (unsigned g = 0; g < count; ++g)
            out.push_back(
                {run.face, info[g].codepoint, info[g].cluster, pos[g].x_advance, pos[g].x_offset, pos[g].y_offset});
    }

    FontLibrary& fonts_;
    std::string_view text_;
    const std::vector<CodePoint>& cps_;
    int size64_;
    int preferred_;  // the style's family, when it has the character
    hb_buffer_t* buffer_;
    int current_ = -1;
};

// Greedy filling: take groups until the next one would pass the width, then end the line at the last
// place a break is allowed, or inside the word when it alone is too wide (Thai and Chinese have no spaces).
std::vector<Line> breakLines(const std::vector<Group>& groups, int64_t maxWidth64) {
    std::vector<Line> lines;
    const size_t n = groups.size();
    size_t start = 0;
    do {
        size_t end = n;
        if (maxWidth64 > 0) {
            int64_t width = 0;
            size_t lastBreak = start;
            for (size_t k = start; k < n; ++k) {
                if (k > start && groups[k].breakBefore) lastBreak = k;
                width += groups[k].advance;
                if (!groups[k].space && width > maxWidth64 && k > start) {
                    end = lastBreak > start ? lastBreak : k;
                    break;
                }
            }
        }
        size_t trimmed = end;
        if (end < n)
            while (trimmed > start && groups[trimmed - 1].space) --trimmed;
        lines.push_back({start, trimmed});
        start = end;
        if (start < n)
            while (start < n && groups[start].space) ++start;
    } while (start < n);
    return lines;
}

}  // namespace

TextLayout TextLayouter::layout(std::string_view text, const TextStyle& style) {
    TextLayout out;
    const int size64 = sizeIn64ths(style.sizePx);
    const int64_t maxWidth64 = style.maxWidth > 0 ? static_cast<int64_t>(std::lround(style.maxWidth * 64)) : 0;
    const std::vector<CodePoint> cps = decodeUtf8(text);
    // Every byte maps to the code point it belongs to. HarfBuzz cuts broken UTF-8 into pieces of
    // its own, so a cluster may start on any byte of one of our replacement characters.
    std::vector<uint32_t> cpAtByte(text.size() + 1, 0);
    for (size_t i = 0; i < cps.size(); ++i)
        for (uint32_t b = cps[i].offset; b < cps[i].offset + cps[i].length && b < text.size(); ++b)
            cpAtByte[b] = static_cast<uint32_t>(i);
    cpAtByte[text.size()] = static_cast<uint32_t>(cps.size());
    auto cpAt = [&](uint32_t byte) { return cpAtByte[std::min<size_t>(byte, text.size())]; };

    ParagraphShaper shaper(fonts_, text, cps, size64, fonts_.faceOfFamily(style.family));
    struct LaidLine {
        std::vector<Shaped> glyphs;
        int64_t width64 = 0;
    };
    std::vector<LaidLine> laid;

    size_t paragraphStart = 0;
    for (size_t i = 0; i <= cps.size(); ++i) {
        if (i < cps.size() && cps[i].value != '\n') continue;
        const std::vector<Shaped> shaped = shaper.shape(paragraphStart, i);
        const uint32_t paragraphEnd = i < cps.size() ? cps[i].offset : static_cast<uint32_t>(text.size());

        std::vector<Group> groups;
        for (size_t g = 0; g < shaped.size(); ++g) {
            if (groups.empty() || shaped[groups.back().begin].cluster != shaped[g].cluster)
                groups.push_back({g, g, 0, false, false});
            groups.back().end = g + 1;
            groups.back().advance += shaped[g].advance;
        }
        auto firstChar = [&](const Group& g) {
            const uint32_t idx = cpAt(shaped[g.begin].cluster);
            return idx < cps.size() ? cps[idx].value : char32_t(0);
        };
        auto lastChar = [&](size_t k) {
            const uint32_t next = k + 1 < groups.size() ? shaped[groups[k + 1].begin].cluster : paragraphEnd;
            return next > 0 ? cps[cpAt(next - 1)].value : char32_t(0);
        };
        for (size_t k = 0; k < groups.size(); ++k) groups[k].space = isBreakingSpace(firstChar(groups[k]));
        for (size_t k = 1; k < groups.size(); ++k) {
            const char32_t before = lastChar(k - 1), after = firstChar(groups[k]);
            groups[k].breakBefore = groups[k - 1].space || groups[k].space ||
                (!mayNotStartLine(after) && !mayNotEndLine(before) && (isIdeographic(before) || isIdeographic(after)));
        }

        // Right-to-left text arrives in visual order: its first words are at the right end, so lines are
        // filled from the right and the rightmost piece becomes the top line.
        bool visualRtl = false;
        for (size_t c = paragraphStart; c < i; ++c) {
            const hb_script_t s = hb_unicode_script(hb_unicode_funcs_get_default(), cps[c].value);
            if (isNeutral(s)) continue;
            visualRtl = hb_script_get_horizontal_direction(s) == HB_DIRECTION_RTL;
            break;
        }
        std::vector<Line> lines;
        if (visualRtl && maxWidth64 > 0) {
            std::vector<Group> reversed(groups.rbegin(), groups.rend());
            for (size_t k = 0; k < reversed.size(); ++k)
                reversed[k].breakBefore = k > 0 && groups[groups.size() - k].breakBefore;
            for (const Line& l : breakLines(reversed, maxWidth64))
                lines.push_back({groups.size() - l.end, groups.size() - l.begin});
        } else {
            lines = breakLines(groups, maxWidth64);
        }
        for (const Line& l : lines) {
            LaidLine line;
            for (size_t k = l.begin; k < l.end; ++k) {
                line.width64 += groups[k].advance;
                for (size_t g = groups[k].begin; g < groups[k].end; ++g) line.glyphs.push_back(shaped[g]);
            }
            laid.push_back(std::move(line));
        }
        paragraphStart = i + 1;
    }

    // One set of line metrics for the whole string, from every font it uses, so a line's height and its
    // baseline do not jump when a word falls back to another font.
    std::vector<int> faces = shaper.facesUsed;
    if (fonts_.primaryFace() >= 0) faces.push_back(fonts_.primaryFace());
    LineExtents extents;
    for (int face : faces) {
        const LineExtents e = fonts_.extents(face, size64);
        extents.ascent = std::max(extents.ascent, e.ascent);
        extents.descent = std::max(extents.descent, e.descent);
    }
    if (fonts_.primaryFace() >= 0) extents.gap = fonts_.extents(fonts_.primaryFace(), size64).gap;

    int64_t widest64 = 0;
    for (const LaidLine& line : laid) widest64 = std::max(widest64, line.width64);
    out.width = static_cast<int>((widest64 + 63) / 64);
    out.lineHeight = std::max(1, extents.ascent + extents.descent + extents.gap);
    out.baseline = extents.ascent + extents.gap / 2;
    out.lines = static_cast<int>(laid.size());
    out.height = out.lines * out.lineHeight;
    out.left = out.top = 0;
    out.right = out.width;
    out.bottom = out.height;

    for (size_t l = 0; l < laid.size(); ++l) {
        const LaidLine& line = laid[l];
        int64_t start64 = 0;
        const int64_t slack64 = static_cast<int64_t>(out.width) * 64 - line.width64;
        if (style.align == TextAlign::Centre) start64 = slack64 / 2;
        if (style.align == TextAlign::Right) start64 = slack64;
        start64 = start64 / 64 * 64;  // lines start on whole pixels so each alignment draws equally crisp
        const int baseline = out.baseline + static_cast<int>(l) * out.lineHeight;
        int64_t pen64 = start64;
        for (const Shaped& s : line.glyphs) {
            GlyphPlacement p;
            p.face = s.face;
            p.glyph = s.glyph;
            p.cluster = s.cluster;
            p.line = static_cast<int>(l);
            const int quarters = floorDiv(static_cast<int>(pen64 + s.xOffset) + 8, 16);
            p.x = floorDiv(quarters, GlyphCache::kSubpixelSteps);
            p.phase = quarters - p.x * GlyphCache::kSubpixelSteps;
            p.y = baseline - floorDiv(s.yOffset + 32, 64);
            const GlyphImage& image = glyphs_.glyph(s.face, s.glyph, size64, p.phase);
            if (image.inkRight > image.inkLeft) {
                p.inkLeft = p.x + image.inkLeft;
                p.inkRight = p.x + image.inkRight;
                p.inkTop = p.y + image.inkTop;
                p.inkBottom = p.y + image.inkBottom;
                out.left = std::min(out.left, p.inkLeft);
                out.right = std::max(out.right, p.inkRight);
                out.top = std::min(out.top, p.inkTop);
                out.bottom = std::max(out.bottom, p.inkBottom);
            }
            out.glyphs.push_back(p);
            pen64 += s.advance;
        }
    }
    return out;
}

}  // namespace desktop
