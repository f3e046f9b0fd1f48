#include "desktop/draw_renderer.h"

#include <algorithm>
#include <cmath>
#include <SFML/OpenGL.hpp>
#include <cstdio>

namespace desktop {

using engine::DrawItem;
using engine::Vec3;

namespace {
sf::Color toSf(const engine::Color& c) {
    auto ch = [](float v) { return static_cast<sf::Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}
// Textures are kept with colour premultiplied by alpha and drawn with the matching blend, so the
// smooth filter never mixes the black of transparent pixels into an edge (a dark seam where a
// lid's fur meets the head's fur). The tint must then be premultiplied too.
const sf::BlendMode kPremultiplied(sf::BlendMode::One, sf::BlendMode::OneMinusSrcAlpha);
sf::Color premultipliedTint(const engine::Color& c) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    return toSf({c.r * a, c.g * a, c.b * a, a});
}
std::vector<sf::Uint8> premultiplied(const std::vector<uint8_t>& rgba) {
    std::vector<sf::Uint8> out(rgba.size());
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        for (int k = 0; k < 3; ++k) out[i + k] = static_cast<sf::Uint8>((rgba[i + k] * a + 127) / 255);
        out[i + 3] = static_cast<sf::Uint8>(a);
    }
    return out;
}
// Engine screen pixels have y up; SFML's have y down.
sf::Vector2f flip(Vec3 p, float h) { return {p.x, h - p.y}; }
float columnLength(const engine::Affine& a, int c) { return std::hypot(a.m[0][c], a.m[1][c]); }
}  // namespace

DrawListRenderer::DrawListRenderer(std::string assetRoot, std::vector<std::string> fonts, std::string artCacheDir)
    : pipeline_(std::move(assetRoot), std::move(artCacheDir), ArtPipeline::defaultWorkers()), text_(std::move(fonts)) {}

void DrawListRenderer::warmUp() {
    TextStyle style;
    style.sizePx = 24;
    text_.render("Maca 35%", style);
}

bool DrawListRenderer::warmUpShaders(sf::RenderTarget& target) {
    // A software renderer compiles a program for each way of drawing the first time it is used
    // (30-80 ms without its disk cache, 10 ms with it), which would land on a room's first
    // frame. Drawn here one a frame, clipped to nothing, while the first scene shows: textures
    // whose sides are or are not powers of two, filtered or not, blended or not, and plain
    // colour, blended or not.
    struct Way {
        unsigned w, h;
        bool smooth;
        int blend;  // 0 none, 1 premultiplied, 2 alpha
    };
    static constexpr Way kWays[] = {
        {4, 4, true, 1},  {4, 4, true, 0},  {4, 4, false, 1}, {4, 4, false, 0}, {3, 3, true, 1}, {3, 3, true, 0},
        {3, 3, false, 1}, {3, 3, false, 0}, {4, 3, true, 1},  {4, 3, false, 1}, {3, 4, true, 1}, {3, 4, false, 1},
        {4, 3, true, 0},  {3, 4, true, 0},  {0, 0, false, 2}, {0, 0, false, 0},
    };
    if (warmedUp_ >= std::size(kWays)) return true;
    const Way& way = kWays[warmedUp_++];
    sf::Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {static_cast<float>(i % 2), static_cast<float>(i / 2)};
        v[i].texCoords = {static_cast<float>(i % 2) * static_cast<float>(way.w),
                          static_cast<float>(i / 2) * static_cast<float>(way.h)};
    }
    sf::RenderStates rs(way.blend == 0 ? sf::BlendNone : way.blend == 1 ? kPremultiplied : sf::BlendAlpha);
    sf::Texture tex;
    if (way.w > 0) {
        if (!tex.create(way.w, way.h)) return false;
        tex.setSmooth(way.smooth);
        rs.texture = &tex;
    }
    (void)target.setActive(true);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    target.draw(v, 4, sf::TriangleStrip, rs);
    glDisable(GL_SCISSOR_TEST);
    return warmedUp_ >= std::size(kWays);
}

int DrawListRenderer::snapSize(float px) {
    px = std::clamp(px, 1.0f, 4096.0f);
    if (px <= 32) return static_cast<int>(std::ceil(px));
    // Steps of 2^(1/8), about 9 %: drawn at most 9 % smaller than rasterised, which smooth
    // filtering hides, and a blinking lid or a growing sprite rasterises a dozen times at most.
    const double step = std::log(2.0) / 8.0;
    return static_cast<int>(std::ceil(std::exp(std::ceil(std::log(px) / step) * step)));
}

ArtKey DrawListRenderer::artKey(const std::string& asset, float w, float h) const {
    const std::pair<int, int>* best = nullptr;
    float bestOff = 0;
    if (auto it = exact_.find(asset); it != exact_.end())
        for (const auto& size : it->second) {
            const float ew = static_cast<float>(size.first), eh = static_cast<float>(size.second);
            const float dw = std::fabs(w - ew), dh = std::fabs(h - eh);
            if (dw > std::max(1.0f, 0.02f * ew) || dh > std::max(1.0f, 0.02f * eh)) continue;
            if (!best || dw + dh < bestOff) {
                best = &size;
                bestOff = dw + dh;
            }
        }
    if (best) return {asset, best->first, best->second};
    return {asset, snapSize(w), snapSize(h)};
}

std::unique_ptr<DrawListRenderer::ArtTexture> DrawListRenderer::makeTexture(const ArtBitmap& b) {
    auto tex = std::make_unique<ArtTexture>();
    if (!tex->texture.create(static_cast<unsigned>(b.width), static_cast<unsigned>(b.height))) return nullptr;
    tex->texture.setSmooth(true);
    tex->id = ++textureIds_;
    tex->opaque = b.opaque;
    tex->inkX0 = b.inkX0;
    tex->inkY0 = b.inkY0;
    tex->inkX1 = b.inkX1;
    tex->inkY1 = b.inkY1;
    tex->bytes = b.rgba.size();
    return tex;
}

const DrawListRenderer::ArtTexture* DrawListRenderer::keep(const ArtKey& key, std::unique_ptr<ArtTexture> tex) {
    tex->lastUsed = frame_;
    artBytes_ += tex->bytes;
    auto& slot = art_[key];
    if (slot) artBytes_ -= slot->bytes;
    return (slot = std::move(tex)).get();
}

const DrawListRenderer::ArtTexture* DrawListRenderer::upload(const ArtKey& key, const ArtBitmap& b) {
    auto tex = makeTexture(b);
    if (!tex) return nullptr;
    putRows(*tex, b, 0, b.height);
    return keep(key, std::move(tex));
}

void DrawListRenderer::putRows(ArtTexture& tex, const ArtBitmap& b, int from, int count) {
    const std::size_t rowBytes = static_cast<std::size_t>(b.width) * 4;
    tex.texture.update(b.rgba.data() + static_cast<std::size_t>(from) * rowBytes, static_cast<unsigned>(b.width),
                       static_cast<unsigned>(count), 0, static_cast<unsigned>(from));
}

void DrawListRenderer::uploadSome(std::size_t bytes) {
    while (bytes > 0) {
        if (uploads_.empty())
            for (auto& [key, bmp] : pipeline_.takeDone(bytes))
                if (!art_.count(key)) uploads_.push_back({key, std::move(bmp), nullptr, 0});
        if (uploads_.empty()) return;
        Upload& u = uploads_.front();
        const ArtBitmap& b = *u.bitmap;
        if (!u.texture) u.texture = makeTexture(b);
        const std::size_t rowBytes = static_cast<std::size_t>(b.width) * 4;
        const int rows = u.texture ? static_cast<int>(std::clamp<std::size_t>(
                                         bytes / rowBytes, 1, static_cast<std::size_t>(b.height - u.rows)))
                                   : 0;
        if (rows > 0) putRows(*u.texture, b, u.rows, rows);
        u.rows += rows;
        bytes -= std::min(bytes, static_cast<std::size_t>(rows) * rowBytes);
        if (u.rows >= b.height || !u.texture) {
            if (u.texture && !art_.count(u.key)) keep(u.key, std::move(u.texture));
            uploads_.pop_front();
        }
    }
}

const DrawListRenderer::ArtTexture* DrawListRenderer::finishUpload(const ArtKey& key) {
    for (auto it = uploads_.begin(); it != uploads_.end(); ++it) {
        if (it->key != key) continue;
        const ArtBitmap& b = *it->bitmap;
        std::unique_ptr<ArtTexture> tex = std::move(it->texture);
        if (!tex) tex = makeTexture(b);
        if (tex && it->rows < b.height) putRows(*tex, b, it->rows, b.height - it->rows);
        uploads_.erase(it);
        return tex ? keep(key, std::move(tex)) : nullptr;
    }
    return nullptr;
}

const DrawListRenderer::ArtTexture* DrawListRenderer::svgTexture(const std::string& asset, int w, int h) {
    ArtKey key{asset, w, h};
    if (auto it = art_.find(key); it != art_.end()) {
        it->second->lastUsed = frame_;
        return it->second.get();
    }
    if (failed_.count(key)) return nullptr;
    // Needed now while its slices are still going up: the rest goes up at once.
    if (const ArtTexture* tex = finishUpload(key)) return tex;
    std::string error;
    std::shared_ptr<ArtBitmap> bmp = pipeline_.take(key, /*wait=*/false, &error);
    if (!bmp && error.empty()) {
        // Not ready: the same art at another size stands in for the frame or two the workers
        // need (a sprite growing through its sizes); art never drawn before is waited for.
        ArtTexture* near = nullptr;
        for (auto it = art_.lower_bound(ArtKey{asset, 0, 0}); it != art_.end() && it->first.path == asset; ++it)
            if (!near || std::abs(it->first.width - w) < std::abs(static_cast<int>(near->texture.getSize().x) - w))
                near = it->second.get();
        if (near) {
            near->lastUsed = frame_;
            return near;
        }
        bmp = pipeline_.take(key, /*wait=*/true, &error);
    }
    if (!bmp) {
        failed_.insert(key);
        if (!reported_[asset]) {
            reported_[asset] = true;
            std::fprintf(stderr, "maca: art missing: %s\n", error.c_str());
        }
        return nullptr;
    }
    return upload(key, *bmp);
}

void DrawListRenderer::prefetch(const std::vector<engine::ArtUse>& uses) {
    pipeline_.dropUntaken();
    // Art is made at the very size the scene shows it: drawn texel for pixel it needs no
    // filtering, which is most of the cost of a full-window picture on a software renderer.
    // Other sizes (while something grows or shrinks) snap to steps as before.
    exact_.clear();
    for (const engine::ArtUse& u : uses) {
        const std::pair<int, int> size{std::max(1, static_cast<int>(std::lround(u.widthPx))),
                                       std::max(1, static_cast<int>(std::lround(u.heightPx)))};
        auto& sizes = exact_[u.asset];
        if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) sizes.push_back(size);
    }
    std::vector<ArtKey> keys;
    std::set<ArtKey> seen;
    for (const engine::ArtUse& u : uses) {
        ArtKey k = artKey(u.asset, u.widthPx, u.heightPx);
        if (art_.count(k) || failed_.count(k) || !seen.insert(k).second) continue;
        keys.push_back(std::move(k));
    }
    // Biggest first: a room's picture is what a player would wait for on entering it.
    std::stable_sort(keys.begin(), keys.end(), [](const ArtKey& a, const ArtKey& b) {
        return static_cast<long>(a.width) * a.height > static_cast<long>(b.width) * b.height;
    });
    pipeline_.prefetch(keys);
    showFirst_ = true;
}

void DrawListRenderer::askFirstForWhatIsShown(const engine::DrawList& list) {
    // Biggest first suits the rooms not shown yet; what this very frame shows would otherwise
    // wait behind them.
    std::vector<ArtKey> keys;
    for (const auto& pass : list.passes)
        for (const DrawItem& it : pass.items) {
            if (it.asset.empty() || (it.kind != DrawItem::Kind::Sprite && it.kind != DrawItem::Kind::Particle))
                continue;
            ArtKey k = artKey(it.asset, columnLength(it.quad, 0), columnLength(it.quad, 1));
            if (art_.count(k) || failed_.count(k)) continue;
            if (std::any_of(uploads_.begin(), uploads_.end(), [&k](const Upload& u) { return u.key == k; })) continue;
            keys.push_back(std::move(k));
        }
    pipeline_.prefetchFirst(keys);
}

void DrawListRenderer::evictArt() {
    if (artBytes_ <= kArtBudget) return;
    // Over the budget: art not drawn in the last two seconds goes, longest unused first, down to
    // three quarters of it. Coming back to it reads the disk cache on a worker.
    std::vector<std::map<ArtKey, std::unique_ptr<ArtTexture>>::iterator> old;
    for (auto it = art_.begin(); it != art_.end(); ++it)
        if (frame_ - it->second->lastUsed > 120) old.push_back(it);
    std::sort(old.begin(), old.end(), [](auto a, auto b) { return a->second->lastUsed < b->second->lastUsed; });
    for (auto it : old) {
        if (artBytes_ <= kArtBudget / 4 * 3) break;
        artBytes_ -= it->second->bytes;
        art_.erase(it);
    }
}

namespace {
bool axisAligned(const engine::Affine& q) { return std::fabs(q.m[0][1]) < 1e-4f && std::fabs(q.m[1][0]) < 1e-4f; }
bool coversRect(const engine::Affine& q, engine::Vec2 mn, engine::Vec2 mx) {
    const float x0 = std::min(q.m[0][3], q.m[0][3] + q.m[0][0]), x1 = std::max(q.m[0][3], q.m[0][3] + q.m[0][0]);
    const float y0 = std::min(q.m[1][3], q.m[1][3] + q.m[1][1]), y1 = std::max(q.m[1][3], q.m[1][3] + q.m[1][1]);
    return x0 <= mn.x + 0.01f && y0 <= mn.y + 0.01f && x1 >= mx.x - 0.01f && y1 >= mx.y - 0.01f;
}
// Drawn at the texture's own size, upright, with its corner on a whole pixel.
bool texelForPixel(const engine::Affine& q, sf::Vector2u size) {
    auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
    return axisAligned(q) && std::fabs(std::fabs(q.m[0][0]) - static_cast<float>(size.x)) < 1e-3f &&
        std::fabs(std::fabs(q.m[1][1]) - static_cast<float>(size.y)) < 1e-3f && whole(q.m[0][3]) && whole(q.m[1][3]);
}
}  // namespace

std::size_t DrawListRenderer::firstVisible(const engine::CameraPass& pass, float) {
    // A full-window room picture hides the wall, floor and clear colour behind it: they are not
    // drawn at all, which on a software renderer is most of a frame's fill.
    for (std::size_t i = pass.items.size(); i-- > 0;) {
        const DrawItem& it = pass.items[i];
        const bool plainRect = it.kind == DrawItem::Kind::Shape && it.shape == engine::SpriteRenderer::Shape::Rect;
        if (it.kind != DrawItem::Kind::Sprite && !plainRect) continue;
        if (it.hasCutoff || toSf(it.color).a != 255 || !axisAligned(it.quad) ||
            !coversRect(it.quad, pass.viewportMinPx, pass.viewportMaxPx))
            continue;
        if (plainRect) return i;
        const ArtKey k = artKey(it.asset, columnLength(it.quad, 0), columnLength(it.quad, 1));
        const ArtTexture* tex = svgTexture(it.asset, k.width, k.height);
        if (tex && tex->opaque) return i;
    }
    return 0;
}

void DrawListRenderer::draw(sf::RenderTarget& target, const engine::DrawList& list) {
    render(target, list, /*tracked=*/false, /*lastFrameKept=*/false);
}

void DrawListRenderer::drawKept(sf::RenderTarget& target, const engine::DrawList& list, bool lastFrameKept) {
    render(target, list, /*tracked=*/true, lastFrameKept);
}

void DrawListRenderer::prepare(const engine::DrawList& list, float h) {
    const sf::Color black = sf::Color::Black;
    prepared_.resize(list.passes.size());
    now_.width = static_cast<int>(std::lround(list.screenSize.x));
    now_.height = static_cast<int>(std::lround(h));
    now_.passes.resize(list.passes.size());
    for (std::size_t p = 0; p < list.passes.size(); ++p) {
        const engine::CameraPass& pass = list.passes[p];
        PreparedPass& out = prepared_[p];
        out.first = firstVisible(pass, h);
        out.items.resize(pass.items.size() - out.first);
        const PixelRect viewport = enclosing(pass.viewportMinPx.x, h - pass.viewportMaxPx.y, pass.viewportMaxPx.x,
                                             h - pass.viewportMinPx.y, 0);
        LookHash passLook;
        passLook.add(pass.viewportMinPx).add(pass.viewportMaxPx).add(pass.clearColor).add(out.first);
        passLook.add(pass.clearColor ? toSf(pass.background) : black);
        PassLooks& looks = now_.passes[p];
        looks.look = passLook.h;
        looks.items.resize(out.items.size());
        for (std::size_t i = 0; i < out.items.size(); ++i) {
            const DrawItem& it = pass.items[out.first + i];
            Prepared& pr = out.items[i];
            pr = Prepared{};
            LookHash look;
            look.add(it.kind).add(it.quad).add(it.shape).add(it.color).add(it.hasCutoff);
            if (it.hasCutoff) look.add(it.cutoff);
            float x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // empty: nothing on screen
            auto cover = [&](sf::Vector2f q) {
                if (x1 < x0) {
                    x0 = x1 = q.x;
                    y0 = y1 = q.y;
                }
                x0 = std::min(x0, q.x);
                x1 = std::max(x1, q.x);
                y0 = std::min(y0, q.y);
                y1 = std::max(y1, q.y);
            };
            switch (it.kind) {
                case DrawItem::Kind::Particle:
                    if (it.asset.empty()) {
                        const float r = columnLength(it.quad, 0) * 0.5f;
                        const sf::Vector2f c = flip(it.quad.apply({0.5f, 0.5f, 0}), h);
                        cover({c.x - r, c.y - r});
                        cover({c.x + r, c.y + r});
                        break;
                    }
                    [[fallthrough]];
                case DrawItem::Kind::Sprite:
                    if (spriteQuad(it, h, pr)) {
                        for (const sf::Vertex& v : pr.quad) cover(v.position);
                        look.add(pr.art->id);
                    }
                    break;
                case DrawItem::Kind::Shape:
                    for (float u : {0.0f, 1.0f})
                        for (float v : {0.0f, 1.0f}) cover(flip(it.quad.apply({u, v, 0}), h));
                    look.add(it.cornerRadiusPx);
                    break;
                case DrawItem::Kind::Text:
                    pr.text = textTexture(it);
                    if (pr.text->texture.getSize().x > 0) {
                        const sf::FloatRect b = textSprite(it, *pr.text, h).getGlobalBounds();
                        cover({b.left, b.top});
                        cover({b.left + b.width, b.top + b.height});
                    }
                    look.add(pr.text->id).add(it.anchor);
                    break;
                case DrawItem::Kind::Line: {
                    const float half = std::max(0.5f, it.pixelSize * 0.5f);
                    for (const engine::Vec2& q : it.points) {
                        cover({q.x - half, h - q.y - half});
                        cover({q.x + half, h - q.y + half});
                    }
                    look.add(it.pixelSize);
                    for (const engine::Vec2& q : it.points) look.add(q);
                    break;
                }
            }
            pr.box = enclosing(x0, y0, x1, y1, 1).clipped(viewport);
            looks.items[i] = {look.h, pr.box};
        }
    }
}

void DrawListRenderer::render(sf::RenderTarget& target, const engine::DrawList& list, bool tracked,
                              bool lastFrameKept) {
    ++frame_;
    if (showFirst_) {
        showFirst_ = false;
        askFirstForWhatIsShown(list);
    }
    const float h = list.screenSize.y;
    prepare(list, h);
    const sf::Vector2u size = target.getSize();
    const PixelRect whole{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    // A list for another size than the target's is drawn whole and not followed.
    const bool fits = now_.width == whole.x1 && now_.height == whole.y1;
    std::vector<PixelRect> areas{whole};
    if (tracked && fits && lastFrameKept && haveLast_) areas = changedAreas(last_, now_);
    if (tracked) lastAreas_ = areas;
    const bool clip = !(areas.size() == 1 && areas[0] == whole);
    for (const PixelRect& area : areas) {
        if (clip) {
            // What is outside the area is last frame's, and stays.
            (void)target.setActive(true);
            glEnable(GL_SCISSOR_TEST);
            glScissor(area.x0, whole.y1 - area.y1, area.x1 - area.x0, area.y1 - area.y0);
        }
        drawPasses(target, list, h, clip ? &area : nullptr);
    }
    if (clip) {
        (void)target.setActive(true);
        glDisable(GL_SCISSOR_TEST);
    }
    if (tracked) {
        if (fits) std::swap(last_, now_);
        haveLast_ = fits;
    }
    // Art made ahead becomes textures a little each frame, so that opening a room finds its
    // picture already uploaded.
    uploadSome(kUploadPerFrame);
    // Texts not drawn for a few seconds give their textures back.
    if (frame_ % 120 == 0) {
        std::erase_if(textTextures_, [this](const auto& kv) { return frame_ - kv.second->lastUsed > 300; });
        evictArt();
    }
}

void DrawListRenderer::drawPasses(sf::RenderTarget& target, const engine::DrawList& list, float h,
                                  const PixelRect* area) {
    bool first = true;
    for (std::size_t p = 0; p < list.passes.size(); ++p) {
        const engine::CameraPass& pass = list.passes[p];
        if (pass.clearColor) {
            if (first) target.clear(toSf(pass.background));
            else {
                sf::RectangleShape r(
                    {pass.viewportMaxPx.x - pass.viewportMinPx.x, pass.viewportMaxPx.y - pass.viewportMinPx.y});
                r.setPosition(pass.viewportMinPx.x, h - pass.viewportMaxPx.y);
                r.setFillColor(toSf(pass.background));
                target.draw(r);
            }
        } else if (first) {
            target.clear(sf::Color::Black);
        }
        first = false;
        // A camera that sees only part of the window (a scrolling list behind its frame) draws
        // only there: what sticks out of its viewport is cut off.
        const float w = list.screenSize.x;
        const bool part = pass.viewportMinPx.x > 0.5f || pass.viewportMinPx.y > 0.5f ||
            pass.viewportMaxPx.x < w - 0.5f || pass.viewportMaxPx.y < h - 0.5f;
        const sf::View whole = target.getView();
        wholeView_ = !part;
        if (part && w > 0 && h > 0) {
            const sf::FloatRect px(pass.viewportMinPx.x, h - pass.viewportMaxPx.y,
                                   pass.viewportMaxPx.x - pass.viewportMinPx.x,
                                   pass.viewportMaxPx.y - pass.viewportMinPx.y);
            sf::View clipped(px);
            clipped.setViewport({px.left / w, px.top / h, px.width / w, px.height / h});
            target.setView(clipped);
        }
        const PreparedPass& prepared = prepared_[p];
        for (std::size_t i = 0; i < prepared.items.size(); ++i) {
            const Prepared& pr = prepared.items[i];
            if (pr.box.empty() || (area && !pr.box.intersects(*area))) continue;
            const DrawItem& it = pass.items[prepared.first + i];
            switch (it.kind) {
                case DrawItem::Kind::Sprite: sprite(target, pr); break;
                case DrawItem::Kind::Shape: shape(target, it, h); break;
                case DrawItem::Kind::Text: text(target, it, *pr.text, h); break;
                case DrawItem::Kind::Line: line(target, it, h); break;
                case DrawItem::Kind::Particle:
                    if (it.asset.empty()) particle(target, it, h);
                    else sprite(target, pr);
                    break;
            }
        }
        if (part) target.setView(whole);
    }
    if (first) target.clear(sf::Color::Black);
}

bool DrawListRenderer::spriteQuad(const DrawItem& it, float h, Prepared& out) {
    if (it.asset.empty()) return false;
    const ArtKey key = artKey(it.asset, columnLength(it.quad, 0), columnLength(it.quad, 1));
    ArtTexture* art = const_cast<ArtTexture*>(svgTexture(it.asset, key.width, key.height));
    if (!art) return false;
    const float top = it.hasCutoff ? std::clamp(1.0f - it.cutoff, 0.0f, 1.0f) : 1.0f;
    if (top <= 0) return false;
    const float tw = static_cast<float>(art->texture.getSize().x), th = static_cast<float>(art->texture.getSize().y);
    // Only the part of the quad where the art has ink, and a texel round it that filtering
    // reaches into: the transparent rest would add nothing to the picture, at full cost.
    if (art->inkX1 <= art->inkX0) return false;
    const float u0 = std::max(0.0f, static_cast<float>(art->inkX0 - 1) / tw);
    const float u1 = std::min(1.0f, static_cast<float>(art->inkX1 + 1) / tw);
    const float v0 = std::max(0.0f, 1.0f - static_cast<float>(art->inkY1 + 1) / th);
    const float v1 = std::min(top, 1.0f - static_cast<float>(art->inkY0 - 1) / th);
    if (v1 <= v0) return false;
    const sf::Color col = premultipliedTint(it.color);
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) {
        out.quad[i].position = flip(it.quad.apply({us[i], vs[i], 0}), h);
        out.quad[i].texCoords = {us[i] * tw, (1.0f - vs[i]) * th};
        out.quad[i].color = col;
    }
    out.art = art;
    // Texel for pixel (the texture's own size, upright, on whole pixels) filtering changes
    // nothing, since every pixel centre falls on a texel centre: it is switched off there.
    out.smooth = !(top >= 1.0f && texelForPixel(it.quad, art->texture.getSize()));
    // Opaque art at full alpha covers what is behind it exactly: no blending to pay for.
    out.opaque = art->opaque && col.a == 255 && top >= 1.0f;
    return true;
}

void DrawListRenderer::sprite(sf::RenderTarget& t, const Prepared& pr) {
    ArtTexture* art = pr.art;
    if (!art) return;
    const bool smooth = pr.smooth || !wholeView_;
    if (smooth != art->smooth) {
        art->texture.setSmooth(smooth);
        art->smooth = smooth;
    }
    sf::RenderStates rs;
    rs.texture = &art->texture;
    rs.blendMode = pr.opaque ? sf::BlendNone : kPremultiplied;
    t.draw(pr.quad, 4, sf::Quads, rs);
}

void DrawListRenderer::shape(sf::RenderTarget& t, const DrawItem& it, float h) {
    const sf::Color col = toSf(it.color);
    std::vector<sf::Vertex> fan;
    auto add = [&](float u, float v) { fan.emplace_back(flip(it.quad.apply({u, v, 0}), h), col); };
    if (it.shape == engine::SpriteRenderer::Shape::Rect) {
        add(0, 0);
        add(1, 0);
        add(1, 1);
        add(0, 1);
        t.draw(fan.data(), fan.size(), sf::Quads, sf::RenderStates(col.a == 255 ? sf::BlendNone : sf::BlendAlpha));
        return;
    }
    add(0.5f, 0.5f);
    const int n = 48;
    if (it.shape == engine::SpriteRenderer::Shape::Ellipse) {
        for (int i = 0; i <= n; ++i) {
            const float a = 2.0f * engine::kPi * static_cast<float>(i) / n;
            add(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
        }
    } else {  // round rectangle: corner radius in pixels turned into quad units
        const float wpx = std::max(1.0f, columnLength(it.quad, 0)), hpx = std::max(1.0f, columnLength(it.quad, 1));
        const float r = std::min(it.cornerRadiusPx, std::min(wpx, hpx) * 0.5f);
        const float ru = r / wpx, rv = r / hpx;
        const float cx[4] = {1 - ru, ru, ru, 1 - ru}, cy[4] = {1 - rv, 1 - rv, rv, rv};
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i <= n / 4; ++i) {
                const float a = engine::kPi * 0.5f * (static_cast<float>(c) + static_cast<float>(i) / (n / 4));
                add(cx[c] + ru * std::cos(a), cy[c] + rv * std::sin(a));
            }
        add(1, 1 - rv);
    }
    t.draw(fan.data(), fan.size(), sf::TriangleFan);
}

DrawListRenderer::TextTexture* DrawListRenderer::textTexture(const DrawItem& it) {
    TextStyle style;
    style.sizePx = std::max(1.0f, std::round(it.pixelSize * 0.8f));  // line height -> em size
    style.align = it.alignment == engine::TextAlign::Left ? TextAlign::Left
        : it.alignment == engine::TextAlign::Right        ? TextAlign::Right
                                                          : TextAlign::Centre;
    style.maxWidth = it.maxWidthPx;
    style.family = it.font;
    const std::string key = it.asset + '\x1f' + it.font + '\x1f' + std::to_string(style.sizePx) + '\x1f' +
        std::to_string(static_cast<int>(style.align)) + '\x1f' + std::to_string(style.maxWidth);
    auto& entry = textTextures_[key];
    if (!entry) {
        const RenderedText& r = text_.render(it.asset, style);
        entry = std::make_unique<TextTexture>();
        entry->id = ++textureIds_;
        entry->metrics = r.metrics;
        if (r.bitmap.width > 0 && r.bitmap.height > 0) {
            entry->texture.create(static_cast<unsigned>(r.bitmap.width), static_cast<unsigned>(r.bitmap.height));
            entry->texture.update(premultiplied(r.bitmap.rgba).data());
            entry->texture.setSmooth(true);
        }
    }
    entry->lastUsed = frame_;
    return entry.get();
}

sf::Sprite DrawListRenderer::textSprite(const DrawItem& it, const TextTexture& entry, float h) {
    const TextAnchor anchor = static_cast<TextAnchor>(static_cast<int>(it.anchor));
    const engine::Vec2 off = bitmapOffset(entry.metrics, anchor);
    const sf::Vector2f origin = flip(it.quad.apply({0, 0, 0}), h);
    const float angle = -std::atan2(it.quad.m[1][0], it.quad.m[0][0]) * 180.0f / engine::kPi;
    sf::Sprite s(entry.texture);
    s.setOrigin(-off.x, -off.y);
    s.setPosition(origin);
    s.setRotation(angle);
    s.setColor(premultipliedTint(it.color));
    return s;
}

void DrawListRenderer::text(sf::RenderTarget& t, const DrawItem& it, const TextTexture& entry, float h) {
    if (entry.texture.getSize().x == 0) return;
    t.draw(textSprite(it, entry, h), sf::RenderStates(kPremultiplied));
}

void DrawListRenderer::line(sf::RenderTarget& t, const DrawItem& it, float h) {
    const sf::Color col = toSf(it.color);
    const float half = std::max(0.5f, it.pixelSize * 0.5f);
    std::vector<sf::Vertex> quads;
    for (std::size_t i = 0; i + 1 < it.points.size(); ++i) {
        sf::Vector2f a{it.points[i].x, h - it.points[i].y}, b{it.points[i + 1].x, h - it.points[i + 1].y};
        sf::Vector2f d = b - a;
        const float len = std::hypot(d.x, d.y);
        if (len < 1e-3f) continue;
        sf::Vector2f nrm{-d.y / len * half, d.x / len * half};
        quads.emplace_back(a + nrm, col);
        quads.emplace_back(b + nrm, col);
        quads.emplace_back(b - nrm, col);
        quads.emplace_back(a - nrm, col);
    }
    if (!quads.empty()) t.draw(quads.data(), quads.size(), sf::Quads);
}

void DrawListRenderer::particle(sf::RenderTarget& t, const DrawItem& it, float h) {
    const float size = columnLength(it.quad, 0);
    sf::CircleShape c(size * 0.5f, 12);
    const sf::Vector2f p = flip(it.quad.apply({0.5f, 0.5f, 0}), h);
    c.setOrigin(size * 0.5f, size * 0.5f);
    c.setPosition(p);
    c.setFillColor(toSf(it.color));
    t.draw(c);
}

}  // namespace desktop
