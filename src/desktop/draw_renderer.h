#pragma once
// Draws the engine's draw list into an SFML target: SVG art rasterised at the size it shows,
// shapes, texts in every script, lines and particles.
#include <SFML/Graphics.hpp>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "desktop/damage.h"
#include "desktop/raster/art_pipeline.h"
#include "desktop/raster/svg_raster.h"
#include "desktop/raster/text_raster.h"
#include "engine/core/render.h"

namespace desktop {

class DrawListRenderer {
public:
    // `artCacheDir` empty: art is not cached on disk.
    DrawListRenderer(std::string assetRoot, std::vector<std::string> fonts,
                     std::string artCacheDir = ArtPipeline::defaultCacheDir());
    // Draws the whole list.
    void draw(sf::RenderTarget& target, const engine::DrawList& list);
    // Draws into the target that shows the game (the window), which this renderer alone draws
    // into. With `lastFrameKept` (the target still holds the last frame drawn here) only the
    // places where something changed are drawn again; else all of it.
    void drawKept(sf::RenderTarget& target, const engine::DrawList& list, bool lastFrameKept);
    // Where the last kept draw drew (the whole target, some rectangles, or nothing at all); a
    // draw into another target leaves it as it was.
    const std::vector<PixelRect>& lastAreas() const { return lastAreas_; }
    // Finds and opens the fonts before the first text needs them; safe on another thread as long
    // as nothing draws meanwhile.
    void warmUp();
    // Readies one more of the ways of drawing for `target` without changing a pixel of it;
    // true once all are ready. Meant for the frames of the first scene.
    bool warmUpShaders(sf::RenderTarget& target);
    // Starts rasterising, on the workers, the art a scene may show at the sizes it would show
    // it; what an earlier scene asked for and did not show is forgotten.
    void prefetch(const std::vector<engine::ArtUse>& uses);
    // Textures of art kept (bytes), and the most the renderer keeps before it lets go of art
    // not drawn for a while.
    std::size_t artBytes() const { return artBytes_; }
    static constexpr std::size_t kArtBudget = 96u << 20;
    // Art made ahead that becomes textures in one frame, at most: a room's picture goes up in
    // slices over a few frames rather than costing one frame a texture's whole upload.
    static constexpr std::size_t kUploadPerFrame = 1u << 20;
    ArtPipeline& pipeline() { return pipeline_; }
    // Rasterisation sizes snap to steps so an animated scale does not rasterise every frame.
    static int snapSize(float px);
    // The size art is rasterised at for a sprite drawn `widthPx` x `heightPx`: the size the
    // scene shows that art at (prefetched) when the sprite is within 2 % of it (at rest, or
    // breathing), so that it is drawn texel for pixel at rest; else a snapped size.
    ArtKey artKey(const std::string& asset, float widthPx, float heightPx) const;

private:
    struct TextTexture {
        sf::Texture texture;
        uint64_t id = 0;  // never reused: a new texture is a new look
        TextMetrics metrics;
        int64_t lastUsed = 0;
    };
    struct ArtTexture {
        sf::Texture texture;
        uint64_t id = 0;
        bool opaque = false;
        bool smooth = true;                              // filtered; off while drawn texel for pixel
        int inkX0 = 0, inkY0 = 0, inkX1 = 0, inkY1 = 0;  // as in ArtBitmap
        std::size_t bytes = 0;
        int64_t lastUsed = 0;
    };
    // An item of this frame with what drawing it needs, found once for both the comparison
    // with the last frame and the drawing.
    struct Prepared {
        ArtTexture* art = nullptr;  // sprites and particles with art
        TextTexture* text = nullptr;
        sf::Vertex quad[4];
        bool smooth = true, opaque = false;
        PixelRect box;  // where its pixels can fall; empty when it draws nothing
    };
    struct PreparedPass {
        std::size_t first = 0;  // items before it are hidden behind a full-window picture
        std::vector<Prepared> items;
    };
    void render(sf::RenderTarget& target, const engine::DrawList& list, bool tracked, bool lastFrameKept);
    void prepare(const engine::DrawList& list, float h);
    // Draws every pass; with `area`, only the items that reach into it.
    void drawPasses(sf::RenderTarget& target, const engine::DrawList& list, float h, const PixelRect* area);
    bool spriteQuad(const engine::DrawItem& it, float h, Prepared& out);
    void sprite(sf::RenderTarget& t, const Prepared& pr);
    TextTexture* textTexture(const engine::DrawItem& it);
    static sf::Sprite textSprite(const engine::DrawItem& it, const TextTexture& entry, float h);
    // The first item of a pass that is drawn: the last one that hides the whole viewport.
    std::size_t firstVisible(const engine::CameraPass& pass, float h);
    void evictArt();
    void shape(sf::RenderTarget& t, const engine::DrawItem& it, float h);
    void text(sf::RenderTarget& t, const engine::DrawItem& it, const TextTexture& entry, float h);
    void line(sf::RenderTarget& t, const engine::DrawItem& it, float h);
    void particle(sf::RenderTarget& t, const engine::DrawItem& it, float h);
    const ArtTexture* svgTexture(const std::string& asset, int w, int hgt);
    std::unique_ptr<ArtTexture> makeTexture(const ArtBitmap& b);
    const ArtTexture* upload(const ArtKey& key, const ArtBitmap& b);
    const ArtTexture* keep(const ArtKey& key, std::unique_ptr<ArtTexture> tex);
    // Rows `from` to `from + count` of the bitmap into its texture.
    static void putRows(ArtTexture& tex, const ArtBitmap& b, int from, int count);
    // Uploads rows of art made ahead, about `bytes` of them; a texture counts once all are up.
    void uploadSome(std::size_t bytes);
    // The texture of art being uploaded, finished now; null when it is not being uploaded.
    const ArtTexture* finishUpload(const ArtKey& key);

    ArtPipeline pipeline_;
    TextRasterizer text_;
    std::map<ArtKey, std::unique_ptr<ArtTexture>> art_;
    struct Upload {
        ArtKey key;
        std::shared_ptr<ArtBitmap> bitmap;
        std::unique_ptr<ArtTexture> texture;
        int rows = 0;  // up so far, from the top
    };
    std::deque<Upload> uploads_;
    bool showFirst_ = false;  // a scene's art was asked for: what its first frame shows goes first
    void askFirstForWhatIsShown(const engine::DrawList& list);
    std::set<ArtKey> failed_;
    // The current scene's art, at the sizes it shows it at rest.
    std::map<std::string, std::vector<std::pair<int, int>>> exact_;
    std::size_t artBytes_ = 0;
    std::unordered_map<std::string, std::unique_ptr<TextTexture>> textTextures_;
    std::unordered_map<std::string, bool> reported_;
    int64_t frame_ = 0;
    uint64_t textureIds_ = 0;
    std::size_t warmedUp_ = 0;
    std::vector<PreparedPass> prepared_;
    FrameLooks last_, now_;  // what the kept target shows, and this frame
    bool haveLast_ = false;
    std::vector<PixelRect> lastAreas_;
    bool wholeView_ = true;  // the pass draws into the whole target, pixel for pixel
};

}  // namespace desktop
