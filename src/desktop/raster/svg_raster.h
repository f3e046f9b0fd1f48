#pragma once
// Turns the game's SVG art into bitmaps at the size the window needs, once per file and size.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "desktop/raster/bitmap.h"
#include "engine/core/math.h"

struct _cairo_surface;

namespace desktop {

using Vec = engine::Vec2;

class SvgRasterizer {
public:
    explicit SvgRasterizer(std::string assetRoot);
    ~SvgRasterizer();
    SvgRasterizer(const SvgRasterizer&) = delete;
    SvgRasterizer& operator=(const SvgRasterizer&) = delete;

    // The document's own size in CSS pixels (its width/height, else its viewBox); nullopt when it cannot be read.
    std::optional<Vec> intrinsicSize(const std::string& path);

    // The whole document stretched to exactly widthPx x heightPx. The pointer stays valid until clear().
    // nullptr when the file is missing, broken or outside the asset root; lastError() then says why.
    // A failure is remembered, so asking again every frame costs a map lookup, not a disk read.
    const Bitmap* rasterize(const std::string& path, int widthPx, int heightPx);

    // The same picture, not kept: premultiplied RGBA as textures take it, for callers that keep
    // their own copies (the art pipeline's workers). False with lastError() on a failure.
    bool renderPremultiplied(const std::string& path, int widthPx, int heightPx, std::vector<uint8_t>& rgba,
                             bool& opaque);

    // "art/x.svg: <reason>" for the most recent failure, empty if there was none.
    std::string lastError() const { return lastError_; }
    size_t cacheBytes() const { return cacheBytes_; }
    // Forgets bitmaps, parsed files and remembered failures (a file fixed on disk is read again).
    void clear();

private:
    struct Document;
    Document* document(const std::string& path);
    const Bitmap* fail(const std::string& path, const std::string& reason);
    // Draws a document into a new cairo surface (the caller destroys it); nullptr with `reason` set.
    _cairo_surface* draw(Document& doc, int widthPx, int heightPx, std::string& reason);

    std::string root_;
    std::unordered_map<std::string, std::unique_ptr<Document>> documents_;
    std::map<std::tuple<std::string, int, int>, std::unique_ptr<Bitmap>> bitmaps_;
    std::map<std::tuple<std::string, int, int>, std::string> failedSizes_;
    std::string lastError_;
    size_t cacheBytes_ = 0;
};

// True when a path names something under the asset root: relative, with no ".." step.
bool staysInsideRoot(const std::string& path);

}  // namespace desktop
