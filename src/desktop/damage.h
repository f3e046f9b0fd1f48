#pragma once
// What changed on screen from one frame to the next. A software renderer pays for every pixel
// it fills; when the window keeps its last frame, only the places where something moved,
// appeared, went or changed its look need drawing again.
#include <cstdint>
#include <vector>

namespace desktop {

// Whole pixels of the target, top-left origin, x0 <= x < x1 and y0 <= y < y1.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    bool intersects(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    PixelRect united(const PixelRect& o) const;
    PixelRect clipped(const PixelRect& o) const;
    bool operator==(const PixelRect& o) const = default;
};

// The smallest rectangle of whole pixels that holds a box of fractional ones, and `margin` more
// on every side (what smooth filtering or an edge's coverage may reach).
PixelRect enclosing(float x0, float y0, float x1, float y1, int margin);

// An item as drawn: everything its pixels depend on, hashed, and where they can fall.
struct ItemLook {
    uint64_t look = 0;
    PixelRect box;
};

// A camera's part of the frame: its own settings (viewport, clear colour, the first item it
// draws) hashed, and its items in drawing order.
struct PassLooks {
    uint64_t look = 0;
    std::vector<ItemLook> items;
};

struct FrameLooks {
    int width = 0, height = 0;
    std::vector<PassLooks> passes;
};

// The places where `now` may differ from `before`, as at most `maxRects` rectangles within the
// target; the whole target when the size or any camera's own settings changed. Items are
// compared in drawing order, so one drawn in another order counts as changed where it was and
// where it is.
std::vector<PixelRect> changedAreas(const FrameLooks& before, const FrameLooks& now, int maxRects = 4);

// Rectangles joined while joining costs little more pixels than it saves draw calls, and until
// no more than `maxRects` are left.
std::vector<PixelRect> mergeRects(std::vector<PixelRect> rects, int maxRects);

// FNV-1a over bytes, for building looks.
struct LookHash {
    uint64_t h = 1469598103934665603ull;
    LookHash& bytes(const void* p, std::size_t n);
    template <class T>
    LookHash& add(const T& v) {
        return bytes(&v, sizeof v);
    }
};

}  // namespace desktop
