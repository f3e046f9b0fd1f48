#include "desktop/draw_renderer.h"

#include <cmath>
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

DrawListRenderer::DrawListRenderer(std::string assetRoot, std::vector<std::string> fonts)
    : svg_(std::move(assetRoot)), text_(std::move(fonts)) {}

int DrawListRenderer::snapSize(float px) {
    px = std::clamp(px, 1.0f, 4096.0f);
    if (px <= 32) return static_cast<int>(std::ceil(px));
    // Steps of 2^(1/8), about 9 %: drawn at most 9 % smaller than rasterised, which smooth
    // filtering hides, and a blinking lid or a growing sprite rasterises a dozen times at most.
    const double step = std::log(2.0) / 8.0;
    return static_cast<int>(std::ceil(std::exp(std::ceil(std::log(px) / step) * step)));
}

const sf::Texture* DrawListRenderer::svgTexture(const std::string& asset, int w, int h) {
    const Bitmap* bmp = svg_.rasterize(asset, w, h);
    if (!bmp) {
        if (!reported_[asset]) {
            reported_[asset] = true;
            std::fprintf(stderr, "maca: art missing: %s\n", svg_.lastError().c_str());
        }
        return nullptr;
    }
    auto& tex = svgTextures_[bmp];
    if (!tex) {
        tex = std::make_unique<sf::Texture>();
        tex->create(static_cast<unsigned>(bmp->width), static_cast<unsigned>(bmp->height));
        tex->update(premultiplied(bmp->rgba).data());
        tex->setSmooth(true);
    }
    return tex.get();
}

void DrawListRenderer::draw(sf::RenderTarget& target, const engine::DrawList& list) {
    ++frame_;
    const float h = list.screenSize.y;
    bool first = true;
    for (const auto& pass : list.passes) {
        if (pass.clearColor) {
            if (first) target.clear(toSf(pass.background));
            else {
                sf::RectangleShape r({pass.viewportMaxPx.x - pass.viewportMinPx.x, pass.viewportMaxPx.y - pass.viewportMinPx.y});
                r.setPosition(pass.viewportMinPx.x, h - pass.viewportMaxPx.y);
                r.setFillColor(toSf(pass.background));
                target.draw(r);
            }
        } else if (first) {
            target.clear(sf::Color::Black);
        }
        first = false;
        for (const DrawItem& it : pass.items) {
            switch (it.kind) {
                case DrawItem::Kind::Sprite: sprite(target, it, h); break;
                case DrawItem::Kind::Shape: shape(target, it, h); break;
                case DrawItem::Kind::Text: text(target, it, h); break;
                case DrawItem::Kind::Line: line(target, it, h); break;
                case DrawItem::Kind::Particle: particle(target, it, h); break;
            }
        }
    }
    if (first) target.clear(sf::Color::Black);
    // Texts not drawn for a few seconds give their textures back.
    if (frame_ % 120 == 0)
        std::erase_if(textTextures_, [this](const auto& kv) { return frame_ - kv.second->lastUsed > 300; });
}

void DrawListRenderer::sprite(sf::RenderTarget& t, const DrawItem& it, float h) {
    if (it.asset.empty()) return;
    const int w = snapSize(columnLength(it.quad, 0));
    const int hh = snapSize(columnLength(it.quad, 1));
    const sf::Texture* tex = svgTexture(it.asset, w, hh);
    if (!tex) return;
    const float top = it.hasCutoff ? std::clamp(1.0f - it.cutoff, 0.0f, 1.0f) : 1.0f;
    if (top <= 0) return;
    const sf::Color col = premultipliedTint(it.color);
    const float tw = static_cast<float>(tex->getSize().x), th = static_cast<float>(tex->getSize().y);
    sf::Vertex v[4];
    const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, top, top};
    for (int i = 0; i < 4; ++i) {
        v[i].position = flip(it.quad.apply({us[i], vs[i], 0}), h);
        v[i].texCoords = {us[i] * tw, (1.0f - vs[i]) * th};
        v[i].color = col;
    }
    sf::RenderStates rs;
    rs.texture = tex;
    rs.blendMode = kPremultiplied;
    t.draw(v, 4, sf::Quads, rs);
}

void DrawListRenderer::shape(sf::RenderTarget& t, const DrawItem& it, float h) {
    const sf::Color col = toSf(it.color);
    std::vector<sf::Vertex> fan;
    auto add = [&](float u, float v) { fan.emplace_back(flip(it.quad.apply({u, v, 0}), h), col); };
    if (it.shape == engine::SpriteRenderer::Shape::Rect) {
        add(0, 0); add(1, 0); add(1, 1); add(0, 1);
        t.draw(fan.data(), fan.size(), sf::Quads);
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

void DrawListRenderer::text(sf::RenderTarget& t, const DrawItem& it, float h) {
    TextStyle style;
    style.sizePx = std::max(1.0f, std::round(it.pixelSize * 0.8f));  // line height -> em size
    style.align = it.alignment == engine::TextAlign::Left ? TextAlign::Left
                  : it.alignment == engine::TextAlign::Right ? TextAlign::Right : TextAlign::Centre;
    style.maxWidth = it.maxWidthPx;
    style.family = it.font;
    const std::string key = it.asset + '\x1f' + it.font + '\x1f' + std::to_string(style.sizePx) + '\x1f' +
                            std::to_string(static_cast<int>(style.align)) + '\x1f' + std::to_string(style.maxWidth);
    auto& entry = textTextures_[key];
    if (!entry) {
        const RenderedText& r = text_.render(it.asset, style);
        entry = std::make_unique<TextTexture>();
        entry->metrics = r.metrics;
        if (r.bitmap.width > 0 && r.bitmap.height > 0) {
            entry->texture.create(static_cast<unsigned>(r.bitmap.width), static_cast<unsigned>(r.bitmap.height));
            entry->texture.update(premultiplied(r.bitmap.rgba).data());
            entry->texture.setSmooth(true);
        }
    }
    entry->lastUsed = frame_;
    if (entry->texture.getSize().x == 0) return;
    const TextAnchor anchor = static_cast<TextAnchor>(static_cast<int>(it.anchor));
    const engine::Vec2 off = bitmapOffset(entry->metrics, anchor);
    const sf::Vector2f origin = flip(it.quad.apply({0, 0, 0}), h);
    const float angle = -std::atan2(it.quad.m[1][0], it.quad.m[0][0]) * 180.0f / engine::kPi;
    sf::Sprite s(entry->texture);
    s.setOrigin(-off.x, -off.y);
    s.setPosition(origin);
    s.setRotation(angle);
    s.setColor(premultipliedTint(it.color));
    t.draw(s, sf::RenderStates(kPremultiplied));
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
    if (!it.asset.empty()) {
        sprite(t, it, h);
        return;
    }
    const float size = columnLength(it.quad, 0);
    sf::CircleShape c(size * 0.5f, 12);
    const sf::Vector2f p = flip(it.quad.apply({0.5f, 0.5f, 0}), h);
    c.setOrigin(size * 0.5f, size * 0.5f);
    c.setPosition(p);
    c.setFillColor(toSf(it.color));
    t.draw(c);
}

}  // namespace desktop
