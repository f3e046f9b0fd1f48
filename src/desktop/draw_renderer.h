#pragma once
// Draws the engine's draw list into an SFML target: SVG art rasterised at the size it shows,
// shapes, texts in every script, lines and particles.
#include <SFML/Graphics.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "desktop/raster/svg_raster.h"
#include "desktop/raster/text_raster.h"
#include "engine/core/render.h"

namespace desktop {

class DrawListRenderer {
public:
    DrawListRenderer(std::string assetRoot, std::vector<std::string> fonts);
    void draw(sf::RenderTarget& target, const engine::DrawList& list);
    // Rasterisation sizes snap to steps so an animated scale does not rasterise every frame.
    static int snapSize(float px);

private:
    struct TextTexture {
        sf::Texture texture;
        TextMetrics metrics;
        int64_t lastUsed = 0;
    };
    void sprite(sf::RenderTarget& t, const engine::DrawItem& it, float h);
    void shape(sf::RenderTarget& t, const engine::DrawItem& it, float h);
    void text(sf::RenderTarget& t, const engine::DrawItem& it, float h);
    void line(sf::RenderTarget& t, const engine::DrawItem& it, float h);
    void particle(sf::RenderTarget& t, const engine::DrawItem& it, float h);
    const sf::Texture* svgTexture(const std::string& asset, int w, int hgt);

    SvgRasterizer svg_;
    TextRasterizer text_;
    std::unordered_map<const Bitmap*, std::unique_ptr<sf::Texture>> svgTextures_;
    std::unordered_map<std::string, std::unique_ptr<TextTexture>> textTextures_;
    std::unordered_map<std::string, bool> reported_;
    int64_t frame_ = 0;
};

}  // namespace desktop
