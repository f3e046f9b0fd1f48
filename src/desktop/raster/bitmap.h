#pragma once
// A plain picture in memory: what the rasterisers hand to the window code, which uploads it into a texture.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace desktop {

struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // straight (not premultiplied) RGBA, rows top to bottom, no padding

    bool empty() const { return width <= 0 || height <= 0; }
    size_t bytes() const { return rgba.size(); }
    const uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

}  // namespace desktop
