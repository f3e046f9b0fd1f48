#pragma once
// The render model: renderers on objects; the engine turns them into a draw list that the
// front end draws. Nothing here talks to a window.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {

struct Material {
    Color color{1, 1, 1, 1};
    std::string mainTexture;              // art path; overrides the sprite's art when set
    std::map<std::string, float> floats;  // e.g. "_Cutoff"
    float getFloat(const std::string& n, float def = 0) const {
        auto it = floats.find(n);
        return it == floats.end() ? def : it->second;
    }
    void setFloat(const std::string& n, float v) { floats[n] = v; }
};

class Renderer : public Component {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    Material material;
    bool isVisible() const { return visible_; }
    static void describe(Describe<Renderer>& d);
    int sortingLayerIndex() const;

private:
    friend class Engine;
    bool visible_ = false;
    bool everChecked_ = false;
    // The index the draw list last found for `sortingLayer`, while neither it nor the engine's
    // list of sorting layers has changed: the same name need not be looked up every frame.
    struct LayerFound {
        uint64_t layers = 0;
        std::string name;
        int index = 0;
    } layerFound_;
};

// A piece of vector art (an SVG under assets/) or a plain shape, drawn on a quad of `size`
// world units whose `pivot` (0..1, from the bottom-left) sits on the object's position.
class SpriteRenderer : public Renderer {
public:
    enum class Shape { None, Rect, Ellipse, RoundRect };
    std::string sprite;
    Shape shape = Shape::None;
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Color color{1, 1, 1, 1};
    bool flipX = false, flipY = false;
    float cornerRadius = 0.2f;  // round rectangles, in world units
    static void describe(Describe<SpriteRenderer>& d);

private:
    friend class Engine;
    // What its place in the world depends on: the transform's version and its own quad.
    struct Placed {
        uint64_t transform = ~0ull;  // no version a transform has
        Vec2 size{}, pivot{};
        bool flipX = false, flipY = false;
        bool operator==(const Placed&) const = default;
    };
    Placed placed() const { return {transform().version(), size, pivot, flipX, flipY}; }
    // What the last visibility test saw; the same inputs give the same answer without the
    // world matrix and corner tests (most sprites stand still).
    struct SeenAs {
        uint64_t cameras = 0;
        Placed placed;
        int layer = -1;
        bool inView = false;
    } seenAs_;
    // Where the last draw list put it on the screen, and whether it drew it: the same camera
    // view, world matrix and quad give the same answer.
    struct DrawnAs {
        uint64_t view = 0;
        Placed placed;
        bool drawn = false;
        Affine quad;
        float scaleY = 1;  // of the world matrix
    } drawnAs_;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class TextAlign { Left, Center, Right };

class TextRenderer : public Renderer {
public:
    std::string text;
    std::string font;       // a family hint; empty = the default list
    float fontSize = 0.4f;  // line height in world units
    Color color{1, 1, 1, 1};
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlign alignment = TextAlign::Center;
    float maxWidth = 0;  // world units; 0 = no wrapping
    bool bold = false;
    static void describe(Describe<TextRenderer>& d);
};

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = false;
    float width = 0.05f;
    Color color{1, 1, 1, 1};
    static void describe(Describe<LineRenderer>& d);
};

struct Particle {
    Vec3 position{};
    Vec3 velocity{};
    float age = 0, lifetime = 1;
    float size = 0.1f;
    Color color{};
    Color start{};  // the emitter's start colour when this particle was born
};

// A simple emitter: particles live in world space, fall with gravity, fade out, and may
// report contacts with colliders (onParticleCollision on both sides).
class ParticleSystem : public Component {
public:
    float rate = 10;  // per second while emitting
    float lifetime = 1.0f;
    float startSpeed = 1.0f;
    float spread = 30.0f;  // degrees around the emitter's up direction
    float startSize = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float gravity = 0;  // world units/s^2 downwards
    int maxParticles = 200;
    bool playOnAwake = true;
    bool emitting = true;
    bool collides = false;  // report contacts with colliders
    std::string sprite;     // art for each particle; empty = a soft dot
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    static void describe(Describe<ParticleSystem>& d);
    void awake() override;
    void emit(int n);
    void play() { emitting = true; }
    void stop() { emitting = false; }
    void clear() { particles_.clear(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    void simulate(float dt);

private:
    std::vector<Particle> particles_;
    float carry_ = 0;
};

// One thing to draw, in screen pixels (origin bottom-left).
struct DrawItem {
    enum class Kind { Sprite, Shape, Text, Line, Particle } kind = Kind::Sprite;
    // Maps the unit quad (0..1 x 0..1) to screen pixels; for lines, the identity.
    Affine quad;
    std::string asset;  // art path, or the text itself
    std::string font;
    SpriteRenderer::Shape shape = SpriteRenderer::Shape::None;
    Color color{};
    // _Cutoff as an alpha test against a gradient that is 1 at the bottom and 0 at the top:
    // only the part from the bottom up to (1 - cutoff) of the height is drawn.
    float cutoff = 0;
    bool hasCutoff = false;
    float pixelSize = 0;  // text line height in pixels; line width in pixels
    float maxWidthPx = 0;
    float cornerRadiusPx = 0;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlign alignment = TextAlign::Center;
    bool bold = false;
    std::vector<Vec2> points;  // lines, in pixels
    // Sorting keys.
    int layer = 0, order = 0;
    float depth = 0;  // distance from the camera: farther draws first
    uint64_t seq = 0;
};

struct CameraPass {
    Vec2 viewportMinPx{}, viewportMaxPx{};
    bool clearColor = true;
    Color background{};
    std::vector<DrawItem> items;
};

// A piece of art a scene may show, shown or hidden, at the size in pixels that the camera
// drawing its layer would show it now: what a front end can rasterise ahead of need.
struct ArtUse {
    std::string asset;
    float widthPx = 0, heightPx = 0;
};

struct DrawList {
    Vec2 screenSize{};
    std::vector<CameraPass> passes;
    std::size_t itemCount() const {
        std::size_t n = 0;
        for (auto& p : passes) n += p.items.size();
        return n;
    }
};

}  // namespace engine
