/*
 * Draws glyphs through FreeType into coverage images and keeps each by face, glyph, size and
 * phase. A lookup that misses goes to draw(), which gets a sized face from the font library,
 * renders the glyph and measures its ink. Failures come back as empty images and are kept too, so
 * they are not tried again until the cache is cleared.
 */
#include "desktop/raster/glyph_cache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstring>

namespace desktop {

namespace {

// Shapes are cheap to draw again; past this the cache starts over rather than grow for ever.
constexpr size_t kMaxBytes = 24u << 20;

void findInk(GlyphImage& g) {
    int minX = g.width, minY = g.rows, maxX = -1, maxY = -1;
    for (int y = 0; y < g.rows; ++y) {
        for (int x = 0; x < g.width; ++x) {
            if (g.alpha[static_cast<size_t>(y) * g.width + x] == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return;
    g.inkLeft = g.left + minX;
    g.inkRight = g.left + maxX + 1;
    // The image's top counts up from the baseline while ink rows count down: top 10 with a first
    // inked row of 2 gives -8.
    g.inkTop = -g.top + minY;
    g.inkBottom = -g.top + maxY + 1;
}

}  // namespace

const GlyphImage& GlyphCache::glyph(int face, uint32_t glyphId, int size64, int phase) {
    const Key key{face, glyphId, size64, phase};
    if (auto it = images_.find(key); it != images_.end()) return it->second;
    // Checked before drawing, so the total may pass the limit by one image. Clearing ends every
    // reference handed out earlier; until then they stay valid, since a rehash does not move map
    // elements.
    if (bytes_ > kMaxBytes) clear();
    GlyphImage image = draw(face, glyphId, size64, phase);
    bytes_ += image.alpha.size() + sizeof(GlyphImage);
    return images_.emplace(key, std::move(image)).first->second;
}

GlyphImage GlyphCache::draw(int face, uint32_t glyphId, int size64, int phase) {
    GlyphImage out;
    FT_Face ft = fonts_.glyphFace(face, size64);
    if (!ft) return out;
    // Light hinting only snaps vertically, so glyphs keep the advances HarfBuzz measured and the quarter-pixel
    // pen offsets below still line up.
    if (FT_Load_Glyph(ft, glyphId, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return out;
    FT_GlyphSlot slot = ft->glyph;
    // Outline units are 1/64 pixel: phase 3 shifts by 3 * 64 / 4 = 48, three quarters of a pixel.
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE && phase != 0)
        FT_Outline_Translate(&slot->outline, phase * 64 / kSubpixelSteps, 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return out;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || bm.width == 0 || bm.rows == 0) return out;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.width = static_cast<int>(bm.width);
    out.rows = static_cast<int>(bm.rows);
    out.alpha.resize(static_cast<size_t>(out.width) * out.rows);
    for (int y = 0; y < out.rows; ++y) {
        const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        std::memcpy(&out.alpha[static_cast<size_t>(y) * out.width], src, out.width);
    }
    findInk(out);
    return out;
}

void GlyphCache::clear() {
    images_.clear();
    bytes_ = 0;
}

}  // namespace desktop
