#include "desktop/damage.h"

#include <algorithm>
#include <cmath>

namespace desktop {

PixelRect PixelRect::united(const PixelRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelRect PixelRect::clipped(const PixelRect& o) const {
    PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    return r.empty() ? PixelRect{} : r;
}

PixelRect enclosing(float x0, float y0, float x1, float y1, int margin) {
    // Far outside any window: kept within int range, the clip to the target does the rest.
    auto fl = [](float v) { return static_cast<int>(std::clamp(std::floor(v), -1e8f, 1e8f)); };
    auto cl = [](float v) { return static_cast<int>(std::clamp(std::ceil(v), -1e8f, 1e8f)); };
    if (!(x0 <= x1) || !(y0 <= y1)) return {};  // also NaN
    return {fl(x0) - margin, fl(y0) - margin, cl(x1) + margin, cl(y1) + margin};
}

LookHash& LookHash::bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) {
        h ^= b[i];
        h *= 1099511628211ull;
    }
    return *this;
}

std::vector<PixelRect> mergeRects(std::vector<PixelRect> rects, int maxRects) {
    std::erase_if(rects, [](const PixelRect& r) { return r.empty(); });
    // Each rectangle is drawn with every item over it, so one more rectangle costs a pass over
    // the list: two are joined when they overlap or the joint one fills little more than the
    // two apart. Joined in rounds, each over all pairs once, so that a frame where everything
    // moved (two rectangles an item) stays cheap.
    constexpr long kSlack = 64 * 64;
    auto joinable = [](const PixelRect& a, const PixelRect& b) {
        return a.intersects(b) || a.united(b).area() <= a.area() + b.area() + kSlack;
    };
    for (bool joined = true; joined && rects.size() > 1;) {
        joined = false;
        std::vector<PixelRect> out;
        out.reserve(rects.size());
        for (const PixelRect& r : rects) {
            PixelRect cur = r;
            // Into the first one it joins; what it became may now reach others, for the next round.
            auto it = std::find_if(out.begin(), out.end(), [&](const PixelRect& o) { return joinable(o, cur); });
            if (it != out.end()) {
                *it = it->united(cur);
                joined = true;
            } else {
                out.push_back(cur);
            }
        }
        rects = std::move(out);
    }
    const std::size_t most = static_cast<std::size_t>(std::max(1, maxRects));
    if (rects.size() > 4 * most) {
        // Scattered over the whole screen: one rectangle round them all.
        PixelRect all;
        for (const PixelRect& r : rects) all = all.united(r);
        return {all};
    }
    while (rects.size() > most) {
        std::size_t bi = 0, bj = 1;
        long best = -1;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const long grow = rects[i].united(rects[j]).area() - rects[i].area() - rects[j].area();
                if (best < 0 || grow < best) {
                    best = grow;
                    bi = i;
                    bj = j;
                }
            }
        rects[bi] = rects[bi].united(rects[bj]);
        rects.erase(rects.begin() + static_cast<long>(bj));
    }
    return rects;
}

std::vector<PixelRect> changedAreas(const FrameLooks& before, const FrameLooks& now, int maxRects) {
    const PixelRect whole{0, 0, now.width, now.height};
    if (before.width != now.width || before.height != now.height || before.passes.size() != now.passes.size())
        return {whole};
    std::vector<PixelRect> rects;
    for (std::size_t p = 0; p < now.passes.size(); ++p) {
        const PassLooks &a = before.passes[p], &b = now.passes[p];
        if (a.look != b.look) return {whole};
        const std::size_t n = std::max(a.items.size(), b.items.size());
        for (std::size_t i = 0; i < n; ++i) {
            const ItemLook* was = i < a.items.size() ? &a.items[i] : nullptr;
            const ItemLook* is = i < b.items.size() ? &b.items[i] : nullptr;
            if (was && is && was->look == is->look && was->box == is->box) continue;
            if (was) rects.push_back(was->box.clipped(whole));
            if (is) rects.push_back(is->box.clipped(whole));
        }
    }
    rects = mergeRects(std::move(rects), maxRects);
    // Most of the target anyway: one rectangle, one pass over the list.
    long area = 0;
    for (const PixelRect& r : rects) area += r.area();
    if (area * 10 > whole.area() * 7) return {whole};
    return rects;
}

}  // namespace desktop
