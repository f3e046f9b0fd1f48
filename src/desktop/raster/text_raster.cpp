/*
 * Renders a string in a given style to a white bitmap whose alpha is glyph coverage, and keeps
 * finished results for reuse. A render call first looks the string up by a key built from style
 * and text; on a miss the layouter places the glyphs, their cached images are merged into one
 * coverage plane, and that plane is expanded to RGBA. Results live in a list ordered by last use,
 * with a map from key to list position, and the two must change together with the byte count that
 * drives eviction.
 */
#include "desktop/raster/text_raster.h"

#include <cstring>

namespace desktop {

namespace {

// The size and width go in as raw float bytes, so two styles share an entry only when those are
// bit-identical. The separator keeps family "a" with text "bc" apart from family "ab" with text
// "c".
std::string cacheKey(const std::string& text, const TextStyle& style) {
    std::string key;
    key.reserve(text.size() + style.family.size() + 13);
    char bytes[sizeof(float) * 2 + 1];
    std::memcpy(bytes, &style.sizePx, sizeof(float));
    std::memcpy(bytes + sizeof(float), &style.maxWidth, sizeof(float));
    bytes[sizeof(float) * 2] = static_cast<char>(style.align);
    key.append(bytes, sizeof(bytes));
    key += style.family;
    key += '\x1f';
    key += text;
    return key;
}

}  // namespace

// Relies on TextAnchor being declared row by row, three to a row. LowerCentre is 7, giving column
// 1 and row 2, so a 100 by 20 box with originX 2 and originY 0 yields (-52, -20).
engine::Vec2 bitmapOffset(const TextMetrics& m, TextAnchor anchor) {
    const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    const float x = -m.width * 0.5f * column - m.originX;
    const float y = -m.height * 0.5f * row - m.originY;
    return {x, y};
}

TextRasterizer::TextRasterizer(std::vector<std::string> preferredFontFiles)
    : fonts_(std::move(preferredFontFiles)), glyphs_(fonts_), layouter_(fonts_, glyphs_) {}

TextRasterizer::~TextRasterizer() = default;

TextLayout TextRasterizer::placements(const std::string& utf8, const TextStyle& style) {
    return layouter_.layout(utf8, style);
}

const RenderedText& TextRasterizer::render(const std::string& utf8, const TextStyle& style) {
    std::string key = cacheKey(utf8, style);
    if (auto it = byKey_.find(key); it != byKey_.end()) {
        // Splicing relinks the node without moving it, so the iterators held in byKey_ stay valid.
        recent_.splice(recent_.begin(), recent_, it->second);
        return it->second->text;
    }
    recent_.push_front({std::move(key), draw(utf8, style)});
    byKey_.emplace(recent_.front().key, recent_.begin());
    textBytes_ += recent_.front().text.bitmap.bytes() + recent_.front().key.size();
    trim();
    return recent_.front().text;
}

RenderedText TextRasterizer::draw(const std::string& utf8, const TextStyle& style) {
    const TextLayout layout = layouter_.layout(utf8, style);
    RenderedText out;
    TextMetrics& m = out.metrics;
    m.width = layout.width;
    m.height = layout.height;
    m.baseline = layout.baseline;
    m.lineHeight = layout.lineHeight;
    m.lines = layout.lines;
    // layout.left and layout.top are zero or negative. With ink reaching 3 pixels left of the box,
    // left is -3 and the box starts at column 3 of the bitmap.
    m.originX = -layout.left;
    m.originY = -layout.top;

    Bitmap& bitmap = out.bitmap;
    bitmap.width = layout.right - layout.left;
    bitmap.height = layout.bottom - layout.top;
    if (bitmap.empty()) return out;
    // Coverage first, in one byte per pixel, then spread into white RGBA.
    std::vector<uint8_t> alpha(static_cast<size_t>(bitmap.width) * bitmap.height, 0);
    const int size64 = sizeIn64ths(style.sizePx);
    for (const GlyphPlacement& p : layout.glyphs) {
        if (!p.hasInk()) continue;
        const GlyphImage& g = glyphs_.glyph(p.face, p.glyph, size64, p.phase);
        const int ox = p.x + g.left + m.originX, oy = p.y - g.top + m.originY;
        for (int y = 0; y < g.rows; ++y) {
            const int ty = oy + y;
            if (ty < 0 || ty >= bitmap.height) continue;
            const uint8_t* src = &g.alpha[static_cast<size_t>(y) * g.width];
            uint8_t* dst = &alpha[static_cast<size_t>(ty) * bitmap.width];
            for (int x = 0; x < g.width; ++x) {
                const int tx = ox + x;
                if (src[x] == 0 || tx < 0 || tx >= bitmap.width) continue;
                // Overlapping glyphs (joined Arabic letters, marks on a base) add up like paint, never past opaque.
                const unsigned a = dst[tx], b = src[x];
                // Computes a + b - ab/255, rounded: 128 over 128 gives 192, and 255 over anything
                // stays 255.
                dst[tx] = static_cast<uint8_t>(a + b - (a * b + 127) / 255);
            }
        }
    }
    bitmap.rgba.resize(alpha.size() * 4);
    for (size_t i = 0; i < alpha.size(); ++i) {
        uint8_t* px = &bitmap.rgba[i * 4];
        px[0] = px[1] = px[2] = 255;
        px[3] = alpha[i];
    }
    return out;
}

void TextRasterizer::trim() {
    // The newest entry always stays: its reference has just been handed out.
    while (textBytes_ > limit_ && recent_.size() > 1) {
        const Entry& oldest = recent_.back();
        textBytes_ -= oldest.text.bitmap.bytes() + oldest.key.size();
        // The map entry goes first, because oldest refers into the node that pop_back destroys.
        byKey_.erase(oldest.key);
        recent_.pop_back();
    }
}

void TextRasterizer::setCacheLimit(size_t bytes) {
    limit_ = bytes;
    trim();
}

void TextRasterizer::clear() {
    recent_.clear();
    byKey_.clear();
    textBytes_ = 0;
    glyphs_.clear();
}

}  // namespace desktop
