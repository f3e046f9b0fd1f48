#pragma once
// Where every glyph of a string goes: font fallback per character, HarfBuzz shaping per run, line breaking
// and alignment. Kept apart from drawing so tests can check placements without looking at pixels.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/raster/font_library.h"
#include "desktop/raster/glyph_cache.h"

namespace desktop {

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
    float sizePx = 16;  // em size in pixels
    TextAlign align = TextAlign::Left;
    float maxWidth = 0;  // wrap lines longer than this many pixels; 0 never wraps
    // A font family that draws every character it has, ahead of the usual list; "" for none.
    std::string family = "";
    bool operator==(const TextStyle&) const = default;
};

// Text sizes are worked in 1/64 pixel, FreeType's and HarfBuzz's unit, kept within sane bounds.
inline int sizeIn64ths(float sizePx) {
    const float clamped = sizePx < 1 ? 1 : (sizePx > 1024 ? 1024 : sizePx);
    return static_cast<int>(clamped * 64 + 0.5f);
}

struct GlyphPlacement {
    int face = -1;         // index into the FontLibrary
    uint32_t glyph = 0;    // glyph id in that font; 0 is the font's "missing" box
    uint32_t cluster = 0;  // byte offset in the string of the first character this glyph draws
    int line = 0;
    int x = 0, y = 0;  // pen position in whole pixels in the layout box; y is the line's baseline
    int phase = 0;     // extra quarter pixels to the right of x
    // Inked pixels in layout-box coordinates (y down); empty for spaces.
    int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
    bool hasInk() const { return inkRight > inkLeft && inkBottom > inkTop; }
};

struct TextLayout {
    std::vector<GlyphPlacement> glyphs;
    // The layout box: widest line by the line height times the number of lines, first baseline at baseline.
    int width = 0, height = 0, baseline = 0, lineHeight = 0, lines = 0;
    // Union of all ink and the layout box, in layout-box coordinates (ink can overhang the box).
    int left = 0, top = 0, right = 0, bottom = 0;
};

class TextLayouter {
public:
    TextLayouter(FontLibrary& fonts, GlyphCache& glyphs) : fonts_(fonts), glyphs_(glyphs) {}
    TextLayout layout(std::string_view text, const TextStyle& style);

private:
    FontLibrary& fonts_;
    GlyphCache& glyphs_;
};

}  // namespace desktop
