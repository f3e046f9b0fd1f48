/*
 * Renders SVG files with librsvg and cairo at an exact pixel size. Both rendering paths load the
 * file through document(), which parses it once, and paint it through draw(). rasterize() converts
 * the result to straight alpha and keeps it by path and size, while renderPremultiplied() fills
 * the caller's buffer and keeps only the parsed document. Failures leave their text in lastError_,
 * which a later success does not reset. Pointers handed out belong to the caches and last until
 * clear().
 */
#include "desktop/raster/svg_raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <filesystem>

namespace desktop {

namespace {

// Anything bigger than this is a layout bug upstream, and cairo would refuse it anyway.
constexpr int kMaxSide = 8192;

// Takes ownership of the error and frees it, so the caller must not use it afterwards. The message
// is copied first because it lives inside the error.
std::string takeMessage(GError* error, const char* fallback) {
    if (!error) return fallback;
    std::string message = error->message ? error->message : fallback;
    g_error_free(error);
    return message;
}

// cairo keeps colour premultiplied by alpha in native-endian 32-bit words; textures want straight RGBA bytes.
void copyUnpremultiplied(cairo_surface_t* surface, Bitmap& out) {
    // Drawing may still be pending in cairo; the pixels are only complete to read after a flush.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    uint8_t* dst = out.rgba.data();
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < out.width; ++x, dst += 4) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            // Also keeps the divisions below from dividing by zero.
            if (a == 0) {
                dst[0] = dst[1] = dst[2] = dst[3] = 0;
                continue;
            }
            const uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // Adding a / 2 rounds to nearest: a stored red of 64 at alpha 128 becomes (16320 + 64)
            // / 128 = 128. A premultiplied channel is at most its alpha, so the result never
            // passes 255.
            dst[0] = static_cast<uint8_t>((r * 255 + a / 2) / a);
            dst[1] = static_cast<uint8_t>((g * 255 + a / 2) / a);
            dst[2] = static_cast<uint8_t>((b * 255 + a / 2) / a);
            dst[3] = static_cast<uint8_t>(a);
        }
    }
}

}  // namespace

// One parsed file, or the reason it cannot be used. A non-null handle comes with a width and
// height above zero, which draw() divides by.
struct SvgRasterizer::Document {
    RsvgHandle* handle = nullptr;  // null when the file could not be read; error says why
    std::string error;
    double width = 0, height = 0;
    ~Document() {
        if (handle) g_object_unref(handle);
    }
};

// Judges the text of the path alone, one component at a time: "a/../b" is refused although it
// would end up inside the root, while "a..b" passes.
bool staysInsideRoot(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

SvgRasterizer::SvgRasterizer(std::string assetRoot) : root_(std::move(assetRoot)) {}

SvgRasterizer::~SvgRasterizer() = default;

// Never returns null: a failed load gives a Document without a handle. That is remembered as well,
// so a file that was missing is not looked for again before clear().
SvgRasterizer::Document* SvgRasterizer::document(const std::string& path) {
    if (auto it = documents_.find(path); it != documents_.end()) return it->second.get();
    auto doc = std::make_unique<Document>();
    if (!staysInsideRoot(path)) {
        doc->error = "refused: the path must stay inside the asset root";
    } else {
        const std::filesystem::path full = std::filesystem::path(root_) / path;
        std::error_code ec;
        // The error_code overload makes a failed lookup count as not found instead of throwing.
        if (!std::filesystem::is_regular_file(full, ec)) {
            doc->error = "file not found under " + root_;
        } else {
            GError* error = nullptr;
            doc->handle = rsvg_handle_new_from_file(full.c_str(), &error);
            if (!doc->handle) {
                doc->error = "cannot parse: " + takeMessage(error, "unknown error");
            } else if (!rsvg_handle_get_intrinsic_size_in_pixels(doc->handle, &doc->width, &doc->height)) {
                // Width and height in percent (or absent): the viewBox is the only size the document has.
                gboolean hasViewBox = FALSE;
                RsvgRectangle viewBox{};
                rsvg_handle_get_intrinsic_dimensions(doc->handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                                     &viewBox);
                if (hasViewBox) {
                    doc->width = viewBox.width;
                    doc->height = viewBox.height;
                }
            }
            // Dropping the handle turns a document without a size into an ordinary load failure,
            // so callers need to test only the handle.
            if (doc->handle && (doc->width <= 0 || doc->height <= 0)) {
                g_object_unref(doc->handle);
                doc->handle = nullptr;
                doc->error = "the document has no size (no width/height and no viewBox)";
            }
        }
    }
    // The map owns the Document through a unique_ptr, so its address stays the same as other
    // entries are added.
    return documents_.emplace(path, std::move(doc)).first->second.get();
}

// Returns nullptr so that callers can record the reason and leave in one statement.
const Bitmap* SvgRasterizer::fail(const std::string& path, const std::string& reason) {
    lastError_ = path + ": " + reason;
    return nullptr;
}

std::optional<Vec> SvgRasterizer::intrinsicSize(const std::string& path) {
    Document* doc = document(path);
    if (!doc->handle) {
        fail(path, doc->error);
        return std::nullopt;
    }
    return Vec(static_cast<float>(doc->width), static_cast<float>(doc->height));
}

// The size is part of the key, so the same art at 64x64 and 65x64 is drawn and kept twice.
// Failures tied to a size are remembered in failedSizes_, those of the file in its Document.
const Bitmap* SvgRasterizer::rasterize(const std::string& path, int widthPx, int heightPx) {
    const auto key = std::make_tuple(path, widthPx, heightPx);
    if (auto it = bitmaps_.find(key); it != bitmaps_.end()) return it->second.get();
    if (auto it = failedSizes_.find(key); it != failedSizes_.end()) return fail(path, it->second);

    Document* doc = document(path);
    if (!doc->handle) return fail(path, doc->error);
    if (widthPx <= 0 || heightPx <= 0 || widthPx > kMaxSide || heightPx > kMaxSide) {
        const std::string reason = "cannot rasterise at " + std::to_string(widthPx) + "x" + std::to_string(heightPx) +
            " pixels";
        failedSizes_.emplace(key, reason);
        return fail(path, reason);
    }

    std::string reason;
    cairo_surface_t* surface = draw(*doc, widthPx, heightPx, reason);
    if (!surface) {
        failedSizes_.emplace(key, reason);
        return fail(path, reason);
    }

    auto bitmap = std::make_unique<Bitmap>();
    bitmap->width = widthPx;
    bitmap->height = heightPx;
    copyUnpremultiplied(surface, *bitmap);
    cairo_surface_destroy(surface);
    cacheBytes_ += bitmap->bytes();
    return bitmaps_.emplace(key, std::move(bitmap)).first->second.get();
}

// On success the caller owns the surface and must destroy it; on failure it is already destroyed
// and reason is set. reason must come in empty, because any text in it counts as failure.
cairo_surface_t* SvgRasterizer::draw(Document& doc, int widthPx, int heightPx, std::string& reason) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, widthPx, heightPx);
    cairo_t* cr = cairo_create(surface);
    // Rendering into the document's own viewport and scaling the context stretches the art to the exact
    // size asked, the way a sprite scaled unevenly is expected to look, instead of letterboxing it.
    cairo_scale(cr, widthPx / doc.width, heightPx / doc.height);
    const RsvgRectangle viewport{0, 0, doc.width, doc.height};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(doc.handle, cr, &viewport, &error);
    // Must be read before the context is destroyed. cairo keeps the first error in the context, so
    // this also catches a surface that could not be created.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (!drawn) reason = "cannot render: " + takeMessage(error, "unknown error");
    else if (status != CAIRO_STATUS_SUCCESS) reason = std::string("cannot render: ") + cairo_status_to_string(status);
    if (!reason.empty()) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

// Neither rgba nor opaque is touched when this returns false. Size failures are not remembered
// here, so each call checks and draws anew.
bool SvgRasterizer::renderPremultiplied(const std::string& path, int widthPx, int heightPx, std::vector<uint8_t>& rgba,
                                        bool& opaque) {
    Document* doc = document(path);
    if (!doc->handle) return fail(path, doc->error), false;
    if (widthPx <= 0 || heightPx <= 0 || widthPx > kMaxSide || heightPx > kMaxSide)
        return fail(path,
                    "cannot rasterise at " + std::to_string(widthPx) + "x" + std::to_string(heightPx) + " pixels"),
               false;
    std::string reason;
    cairo_surface_t* surface = draw(*doc, widthPx, heightPx, reason);
    if (!surface) return fail(path, reason), false;
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    rgba.resize(static_cast<size_t>(widthPx) * heightPx * 4);
    uint8_t* dst = rgba.data();
    uint32_t allAlpha = 0xff;
    for (int y = 0; y < heightPx; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < widthPx; ++x, dst += 4) {
            const uint32_t p = row[x];
            // The native-endian word holds alpha in its top byte, then red, green and blue; shifts
            // pick them out whatever the byte order, and the casts keep the low eight bits.
            dst[0] = static_cast<uint8_t>(p >> 16);
            dst[1] = static_cast<uint8_t>(p >> 8);
            dst[2] = static_cast<uint8_t>(p);
            dst[3] = static_cast<uint8_t>(p >> 24);
            // The AND stays 0xff only if every pixel has full alpha; a single 0xfe clears the
            // lowest bit for good.
            allAlpha &= p >> 24;
        }
    }
    cairo_surface_destroy(surface);
    opaque = allAlpha == 0xff;
    return true;
}

// Ends every Bitmap pointer rasterize() has returned. Parsed documents go too, so the next request
// reads its file again.
void SvgRasterizer::clear() {
    bitmaps_.clear();
    failedSizes_.clear();
    documents_.clear();
    cacheBytes_ = 0;
    lastError_.clear();
}

}  // namespace desktop
