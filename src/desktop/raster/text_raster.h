#pragma once
// Strings to white-on-transparent bitmaps (the caller tints them), in any of the game's scripts,
// with the measurements needed to anchor them. Drawing the same string again comes from a cache.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "desktop/raster/bitmap.h"
#include "desktop/raster/text_layout.h"
#include "engine/core/math.h"

namespace desktop {

enum class TextAnchor {
    UpperLeft,
    UpperCentre,
    UpperRight,
    MiddleLeft,
    MiddleCentre,
    MiddleRight,
    LowerLeft,
    LowerCentre,
    LowerRight,
};

struct TextMetrics {
    int width = 0, height = 0;  // the layout box: widest line, lines times line height
    int baseline = 0;           // from the top of the box down to the first line's baseline
    int lineHeight = 0;
    int lines = 0;
    int originX = 0, originY = 0;  // the box's top-left corner inside the bitmap (ink may overhang the box)
};

struct RenderedText {
    Bitmap bitmap;  // white, coverage in alpha
    TextMetrics metrics;
};

// Offset from an anchor point to the bitmap's top-left corner (y down) that puts the layout box's
// matching point (corner, edge middle or centre) on the anchor.
engine::Vec2 bitmapOffset(const TextMetrics& metrics, TextAnchor anchor);

class TextRasterizer {
public:
    // Font files given here are tried before the fonts fontconfig finds.
    explicit TextRasterizer(std::vector<std::string> preferredFontFiles = {});
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // The reference stays valid until the next render() or clear().
    const RenderedText& render(const std::string& utf8, const TextStyle& style);

    // Where each glyph goes and which font draws it, for tests and for finding layout faults.
    TextLayout placements(const std::string& utf8, const TextStyle& style);
    std::string fontFamily(int face) const { return fonts_.family(face); }
    std::string fontFile(int face) const { return fonts_.file(face); }
    FontLibrary& fonts() { return fonts_; }

    // Rendered strings are kept, least recently drawn first out, within this many bytes.
    void setCacheLimit(size_t bytes);
    size_t cacheBytes() const { return textBytes_ + glyphs_.bytes(); }
    size_t cachedStrings() const { return recent_.size(); }
    void clear();

private:
    struct Entry {
        std::string key;
        RenderedText text;
    };
    RenderedText draw(const std::string& utf8, const TextStyle& style);
    void trim();

    FontLibrary fonts_;
    GlyphCache glyphs_;
    TextLayouter layouter_;
    std::list<Entry> recent_;  // most recently drawn first
    std::unordered_map<std::string, std::list<Entry>::iterator> byKey_;
    size_t textBytes_ = 0;
    size_t limit_ = 16u << 20;
};

}  // namespace desktop
