#pragma once
// Anti-aliased glyph images, drawn by FreeType once per font, glyph, size and quarter-pixel offset.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "desktop/raster/font_library.h"

namespace desktop {

struct GlyphImage {
    int left = 0, top = 0;  // bitmap position from the pen: right of it, and up from the baseline
    int width = 0, rows = 0;
    std::vector<uint8_t> alpha;  // width * rows coverage values
    // The tight box of inked pixels relative to the pen (x right, y down); empty when inkRight <= inkLeft.
    int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
};

class GlyphCache {
public:
    static constexpr int kSubpixelSteps = 4;

    explicit GlyphCache(FontLibrary& fonts) : fonts_(fonts) {}

    // phase is the pen's fractional x in quarters of a pixel (0..3). Never null: a glyph that cannot be
    // drawn comes back as an empty image.
    const GlyphImage& glyph(int face, uint32_t glyphId, int size64, int phase);
    size_t bytes() const { return bytes_; }
    void clear();

private:
    struct Key {
        int face;
        uint32_t glyph;
        int size64;
        int phase;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            size_t h = static_cast<size_t>(k.glyph) * 0x9E3779B97F4A7C15ull;
            h ^= (static_cast<size_t>(k.face) << 40) ^ (static_cast<size_t>(k.size64) << 8) ^ k.phase;
            return h * 0xff51afd7ed558ccdull;
        }
    };
    GlyphImage draw(int face, uint32_t glyphId, int size64, int phase);

    FontLibrary& fonts_;
    std::unordered_map<Key, GlyphImage, KeyHash> images_;
    size_t bytes_ = 0;
};

}  // namespace desktop
