/*
 * Loads renderer and particle settings from scene JSON, steps particles, and turns what is
 * switched on into sorted per-camera lists of items measured in pixels. For each active camera,
 * buildDrawList() walks the live drawables, drops what that camera will not show, sorts small keys
 * and then writes the items in sorted order. visibility() is a separate pass that tests sprites in
 * world units and calls components back when a sprite comes into or leaves view. Both passes lean
 * on caches guarded by counters: liveEpoch_ for what is on, and others for camera views and
 * sorting layers. Whatever switches drawables or cameras on or off has to move liveEpoch_, or the
 * cached lists go stale.
 */
#include "engine/core/render.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/engine.h"

namespace engine {

namespace {
// Matches the JSON string exactly, case included, against the names in the list and writes the
// paired value. A value that is not a string, or matches nothing, leaves out untouched and is
// reported with the names in list order, such as: expected one of "left", "center", "right".
template <class E>
void enumField(const json& j, LoadContext& ctx, std::initializer_list<std::pair<const char*, E>> options, E& out) {
    std::string all;
    if (j.is_string())
        for (auto& [n, v] : options)
            if (j.get<std::string>() == n) {
                out = v;
                return;
            }
    // The separator is empty while the text is still empty, so no comma comes before the first
    // name.
    for (auto& [n, v] : options) all += std::string(all.empty() ? "" : ", ") + "\"" + n + "\"";
    ctx.fail("expected one of " + all);
}
}  // namespace

void Renderer::describe(Describe<Renderer>& d) {
    d.field("sortingLayer", &Renderer::sortingLayer);
    d.field("sortingOrder", &Renderer::sortingOrder);
    // Keys missing from the JSON leave the material as it was, and floats are merged into the map
    // name by name, so earlier entries under other names survive. An unknown key is reported,
    // which catches misspellings in a scene.
    d.custom("material", "material", [](Renderer& r, const json& j, LoadContext& ctx) {
        if (!j.is_object()) ctx.fail("expected {\"color\": ..., \"mainTexture\": ..., \"floats\": {...}}");
        for (auto& [k, v] : j.items()) {
            if (k == "color") FieldCodec<Color>::assign(r.material.color, v, ctx);
            else if (k == "mainTexture") FieldCodec<std::string>::assign(r.material.mainTexture, v, ctx);
            else if (k == "floats") {
                if (!v.is_object()) ctx.fail("material floats: expected {\"_Cutoff\": 0.5}");
                for (auto& [fk, fv] : v.items()) {
                    // The number is read as a double and narrowed to float when stored, so a value
                    // such as 0.1 keeps float precision only.
                    const std::optional<double> d = sceneNumber(fv);
                    if (!d) ctx.fail("material float " + fk + ": expected " + sceneNumberRule());
                    r.material.floats[fk] = static_cast<float>(*d);
                }
            } else ctx.fail("material has no \"" + k + "\"");
        }
    });
}

// Looks the name up on each call; the draw list goes through Engine::sortingLayerOf() instead,
// which remembers the answer.
int Renderer::sortingLayerIndex() const { return engine().sortingLayerIndex(sortingLayer); }

void SpriteRenderer::describe(Describe<SpriteRenderer>& d) {
    d.field("sprite", &SpriteRenderer::sprite);
    // The names here are the scene format: renaming one breaks scenes that use it. With "none" the
    // sprite's art is drawn, and with another shape the item becomes a Shape.
    d.custom("shape", "shape", [](SpriteRenderer& s, const json& j, LoadContext& ctx) {
        enumField<Shape>(
            j, ctx,
            {{"none", Shape::None}, {"rect", Shape::Rect}, {"ellipse", Shape::Ellipse}, {"roundrect", Shape::RoundRect}},
            s.shape);
    });
    d.field("size", &SpriteRenderer::size);
    d.field("pivot", &SpriteRenderer::pivot);
    d.field("color", &SpriteRenderer::color);
    d.field("flipX", &SpriteRenderer::flipX);
    d.field("flipY", &SpriteRenderer::flipY);
    d.field("cornerRadius", &SpriteRenderer::cornerRadius);
}

void TextRenderer::describe(Describe<TextRenderer>& d) {
    d.field("text", &TextRenderer::text);
    d.field("font", &TextRenderer::font);
    d.field("fontSize", &TextRenderer::fontSize);
    d.field("color", &TextRenderer::color);
    d.field("maxWidth", &TextRenderer::maxWidth);
    d.field("bold", &TextRenderer::bold);
    // Names join the vertical place and the horizontal one, in that order. The anchor is passed on
    // to the draw item as it stands, apart from alignment.
    d.custom("anchor", "anchor", [](TextRenderer& t, const json& j, LoadContext& ctx) {
        enumField<TextAnchor>(j, ctx,
                              {{"upperLeft", TextAnchor::UpperLeft},
                               {"upperCenter", TextAnchor::UpperCenter},
                               {"upperRight", TextAnchor::UpperRight},
                               {"middleLeft", TextAnchor::MiddleLeft},
                               {"middleCenter", TextAnchor::MiddleCenter},
                               {"middleRight", TextAnchor::MiddleRight},
                               {"lowerLeft", TextAnchor::LowerLeft},
                               {"lowerCenter", TextAnchor::LowerCenter},
                               {"lowerRight", TextAnchor::LowerRight}},
                              t.anchor);
    });
    d.custom("alignment", "alignment", [](TextRenderer& t, const json& j, LoadContext& ctx) {
        enumField<TextAlign>(j, ctx,
                             {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}},
                             t.alignment);
    });
}

void LineRenderer::describe(Describe<LineRenderer>& d) {
    d.field("positions", &LineRenderer::positions);
    d.field("useWorldSpace", &LineRenderer::useWorldSpace);
    d.field("width", &LineRenderer::width);
    d.field("color", &LineRenderer::color);
}

// A particle system derives from Component and not from Renderer, so it registers its own sorting
// layer and order and has no material.
void ParticleSystem::describe(Describe<ParticleSystem>& d) {
    d.field("rate", &ParticleSystem::rate);
    d.field("lifetime", &ParticleSystem::lifetime);
    d.field("startSpeed", &ParticleSystem::startSpeed);
    d.field("spread", &ParticleSystem::spread);
    d.field("startSize", &ParticleSystem::startSize);
    d.field("startColor", &ParticleSystem::startColor);
    d.field("endColor", &ParticleSystem::endColor);
    d.field("gravity", &ParticleSystem::gravity);
    d.field("maxParticles", &ParticleSystem::maxParticles);
    d.field("playOnAwake", &ParticleSystem::playOnAwake);
    d.field("collides", &ParticleSystem::collides);
    d.field("sprite", &ParticleSystem::sprite);
    d.field("sortingLayer", &ParticleSystem::sortingLayer);
    d.field("sortingOrder", &ParticleSystem::sortingOrder);
}

// Overwrites emitting, so a value set before awake() runs is lost; playOnAwake decides.
void ParticleSystem::awake() { emitting = playOnAwake; }

// Adds up to n particles at the emitter's world position and stops at maxParticles; those over the
// limit are dropped, not owed. Can be called directly for a burst, even while emitting is false.
void ParticleSystem::emit(int n) {
    Random& rnd = engine().random();
    const Vec3 origin = transform().position();
    // Adding 90 degrees makes an unrotated emitter shoot along +y: the cosine of 90 is 0 and its
    // sine is 1.
    const float baseAngle = transform().eulerAngles().z + 90.0f;  // the emitter's up
    for (int i = 0; i < n && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // spread is the full width of the fan, so 30 gives angles from 15 degrees below to 15
        // above the base direction.
        const float a = (baseAngle + rnd.range(-spread * 0.5f, spread * 0.5f)) * kDeg2Rad;
        Particle p;
        p.position = origin;
        p.velocity = Vec3{std::cos(a), std::sin(a), 0} * startSpeed;
        p.lifetime = lifetime;
        p.size = startSize;
        // start is kept for the life of the particle, while color is worked out afresh from it at
        // each step.
        p.color = p.start = startColor;
        particles_.push_back(p);
    }
}

// Advances the system by dt seconds: births first, then motion, colour and contacts, and last the
// removal of dead particles. Newborn particles move by the whole dt in the same step. Stopping
// emission does not stop the ones already in flight.
void ParticleSystem::simulate(float dt) {
    if (emitting && rate > 0) {
        // The fraction of a particle left over is carried to the next step, so low rates still
        // emit. With rate 10 and dt 0.25, carry_ goes to 2.5, two are emitted and 0.5 stays; the
        // next step reaches 3.0 and emits three.
        carry_ += rate * dt;
        const int n = static_cast<int>(carry_);
        carry_ -= static_cast<float>(n);
        emit(n);
    }
    std::vector<Collider*> cols;
    // The collider list is fetched once per step, and not at all when contacts are off or there
    // are no particles.
    if (collides && !particles_.empty()) cols = engine().colliders();
    for (auto& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so this step's gravity already counts in this step's
        // movement.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        // A lifetime of zero or less would make the division meaningless; t is then 1, and the
        // particle is removed at the end of this same step.
        const float t = p.lifetime > 0 ? std::min(1.0f, p.age / p.lifetime) : 1.0f;
        // Each particle keeps the colour it was born with: an emitter whose start colour changes
        // between bursts (the piano's notes) does not repaint the ones already flying.
        p.color = Color::lerp(p.start, endColor, t);
        for (Collider* c : cols) {
            // The emitter's own colliders are skipped, or particles born inside one would die at
            // once.
            if (&c->gameObject() == &gameObject() || !c->enabled()) continue;
            if (!c->containsWorldPoint(p.position.xy())) continue;
            p.age = p.lifetime;  // a particle ends at its first contact
            GameObject& other = c->gameObject();
            // Both sides are told, each given the other object: first the emitter's components,
            // then those of the object that was hit.
            for (auto& comp : gameObject().components())
                if (comp->isActiveAndEnabled()) comp->onParticleCollision(other);
            for (auto& comp : other.components())
                if (comp->isActiveAndEnabled()) comp->onParticleCollision(gameObject());
            // One contact ends the particle, so the first matching collider in list order is the
            // one reported, even if several overlap there.
            break;
        }
    }
    // Dead particles are taken out after the loop, since erasing inside it would invalidate the
    // iteration. A particle that hit something goes here too, because its age was set to its
    // lifetime.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

// ---- draw list ----------------------------------------------------------------------

namespace {

// Scales by pixels per unit and shifts so that the camera's position lands on the viewport centre.
// With 100 pixels per unit, the camera at x = 2 and the centre at 400, world x = 3 gives 300 + 400
// - 200 = 500. The z row gives depth as distance along z: a camera at -10 sees z = 0 at depth 10.
// The matrix holds a diagonal and offsets and nothing else, which scaleThen() relies on.
Affine cameraToScreen(const Camera& cam) {
    const float ppu = cam.pixelsPerUnit();
    const Vec3 p = cam.transform().position();
    const Vec2 c = cam.viewportCenter();
    Affine a;
    a.m[0][0] = ppu;
    a.m[0][3] = c.x - p.x * ppu;
    a.m[1][1] = ppu;
    a.m[1][3] = c.y - p.y * ppu;
    a.m[2][2] = 1;
    a.m[2][3] = -p.z;
    return a;
}

Affine quadOf(const SpriteRenderer& s) {
    // Unit quad -> local rectangle of `size` with the pivot at the origin (flips mirror it).
    Affine q;
    const float sx = s.flipX ? -s.size.x : s.size.x;
    const float sy = s.flipY ? -s.size.y : s.size.y;
    q.m[0][0] = sx;
    // The offset uses the signed size, so a flip mirrors about the pivot. Width 2 and pivot 0.25
    // span -0.5 to 1.5; flipped, the scale is -2 and the offset 0.5, so the span runs from 0.5 to
    // -1.5.
    q.m[0][3] = -s.pivot.x * sx;
    q.m[1][1] = sy;
    q.m[1][3] = -s.pivot.y * sy;
    return q;
}

// Products with a matrix whose turning part is a plain scale (a camera's to the screen, a
// sprite's quad): the sums of the full product less the terms its zeros make nothing of. For
// a finite matrix those add exactly nothing, so the result is the full product's to the bit,
// at half its cost; the offset column keeps every term.
// The first three columns a row at a time (the last lane is then written over).
Affine scaleThen(const Affine& d, const Affine& m) {  // d * m
    Affine r;
    const lanes::F4 zero = {0.0f, 0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        // Adding zero is not idle: it turns a negative zero into a positive one, which a bare
        // multiplication would leave in place. The store also fills the fourth lane, so the offset
        // has to be written after it.
        lanes::store(r.m[i], zero + d.m[i][i] * lanes::load(m.m[i]));
        r.m[i][3] = d.m[i][3] + d.m[i][0] * m.m[0][3] + d.m[i][1] * m.m[1][3] + d.m[i][2] * m.m[2][3];
    }
    return r;
}
// The mirror case: d is again the plain scale, now on the right, so each column of m is scaled by
// its own diagonal entry instead of each row.
Affine thenScale(const Affine& m, const Affine& d) {  // m * d
    Affine r;
    const lanes::F4 zero = {0.0f, 0.0f, 0.0f, 0.0f}, diagonal = {d.m[0][0], d.m[1][1], d.m[2][2], 0.0f};
    for (int i = 0; i < 3; ++i) {
        const float a = m.m[i][0], b = m.m[i][1], c = m.m[i][2];
        lanes::store(r.m[i], zero + lanes::load(m.m[i]) * diagonal);
        r.m[i][3] = m.m[i][3] + a * d.m[0][3] + b * d.m[1][3] + c * d.m[2][3];
    }
    return r;
}

// Tests the quad's bounding box against the rectangle, in whatever units both share: pixels for
// the draw list, world units for visibility(). A turned quad can pass although its corner region
// alone overlaps, so the test may keep too much but does not lose a visible quad. Touching edges
// count as overlap.
[[gnu::always_inline]] inline bool overlaps(const Affine& quad, Vec2 vmin, Vec2 vmax) {
    // The unit square's corners summed as apply() sums them, less its terms times nothing.
    auto span = [&quad](int row, float& lo, float& hi) {
        const float a = quad.m[row][0], b = quad.m[row][1], t = quad.m[row][3];
        // The corners are (0,0), (1,0), (0,1) and (1,1). With a = 10, b = -5 and t = 100 they fall
        // at 100, 110, 95 and 105, so the span is 95 to 110; taking min and max also handles
        // flipped quads.
        const float c0 = t, c1 = a + t, c2 = b + t, c3 = (a + b) + t;
        lo = std::min(std::min(c0, c1), std::min(c2, c3));
        hi = std::max(std::max(c0, c1), std::max(c2, c3));
    };
    float x0, x1, y0, y1;
    span(0, x0, x1);
    span(1, y0, y1);
    return x1 >= vmin.x && x0 <= vmax.x && y1 >= vmin.y && y0 <= vmax.y;
}

// Multiplies red, green and blue by the ambient colour and leaves alpha alone, so dim light does
// not make things transparent.
Color lit(Color c, const Engine& e, const Camera& cam) {
    if (!cam.ambientLit) return c;
    return {c.r * e.ambient.r, c.g * e.ambient.g, c.b * e.ambient.b, c.a};
}

}  // namespace

namespace {

// The length of the matrix's y column: lossyScale().y, without the other two.
float scaleY(const Affine& m) { return Vec3{m.m[0][1], m.m[1][1], m.m[2][1]}.length(); }

// Whether the quad is flattened to under half a pixel along either side. A side of that length
// has both its components under half a pixel, so most quads are told without a square root.
bool flattened(const Affine& q) {
    // Small components do not settle it alone: a side of (0.4, 0.4) passes both quick checks, yet
    // its length is about 0.57, so it is kept.
    auto under = [](float a, float b) { return std::fabs(a) < 0.5f && std::fabs(b) < 0.5f && std::hypot(a, b) < 0.5f; };
    return under(q.m[0][0], q.m[1][0]) || under(q.m[0][1], q.m[1][1]);
}

// Gives a slot of last frame's list the defaults of a new item, keeping the storage of its
// strings and points, so a steady scene builds its list without allocating.
void blank(DrawItem& it) {
    // The asset string is left standing here, because the sprite branch compares it with the new
    // art before copying. Each branch that fills an item must therefore set or clear asset itself,
    // as well as kind.
    it.font.clear();
    it.shape = SpriteRenderer::Shape::None;
    it.color = Color{};
    it.cutoff = 0;
    it.hasCutoff = false;
    it.pixelSize = 0;
    it.maxWidthPx = 0;
    it.cornerRadiusPx = 0;
    it.anchor = TextAnchor::MiddleCenter;
    it.alignment = TextAlign::Center;
    it.bold = false;
    it.points.clear();
}

const std::string kCutoff = "_Cutoff";

}  // namespace

// Returns indices into drawables_, in that list's order, for components that are enabled on an
// object active in its hierarchy. The indices hold until liveEpoch_ moves.
const std::vector<uint32_t>& Engine::liveDrawables() {
    if (liveListEpoch_ != liveEpoch_) {
        liveListEpoch_ = liveEpoch_;
        liveDrawables_.clear();
        for (uint32_t i = 0; i < drawables_.size(); ++i) {
            const Component* c = drawables_[i].component;
            if (c->enabled_ && c->owner_->activeInHierarchy_) liveDrawables_.push_back(i);
        }
    }
    return liveDrawables_;
}

// Caches which cameras are on, but sorts them by depth on each call. The result is a member that
// the next call overwrites, so do not hold the reference across one.
const std::vector<Camera*>& Engine::activeCameras() {
    if (camerasEpoch_ != liveEpoch_) {
        camerasEpoch_ = liveEpoch_;
        camerasOn_.clear();
        for (Camera* c : cameras_)
            if (c->enabled() && c->gameObject().activeInHierarchy()) camerasOn_.push_back(c);
    }
    // Depth may change at any time; an insertion sort keeps equal depths as they came, as a
    // stable sort would, and asks for no memory.
    camerasSorted_ = camerasOn_;
    for (std::size_t i = 1; i < camerasSorted_.size(); ++i)
        for (std::size_t j = i; j > 0 && camerasSorted_[j]->depth < camerasSorted_[j - 1]->depth; --j)
            std::swap(camerasSorted_[j], camerasSorted_[j - 1]);
    return camerasSorted_;
}

// The remembered index counts only if the layer list's epoch and the renderer's layer name both
// still match. The name is compared because sortingLayer is a public field that can be assigned
// without notice.
int Engine::sortingLayerOf(const Renderer& r) {
    const Renderer::LayerFound& f = r.layerFound_;
    const std::size_t n = f.name.size();
    if (f.layers == sortingLayersEpoch_ && n == r.sortingLayer.size() &&
        (n == 0 || std::memcmp(f.name.data(), r.sortingLayer.data(), n) == 0))
        return f.index;
    return findSortingLayer(r);
}

int Engine::findSortingLayer(const Renderer& r) {
    // The cast lets a lookup on a const renderer refresh its cache; nothing a caller can see
    // changes. Whatever index the lookup returns is remembered, until the name or the layer list
    // changes.
    Renderer::LayerFound& f = const_cast<Renderer&>(r).layerFound_;
    f.layers = sortingLayersEpoch_;
    f.name = r.sortingLayer;
    f.index = sortingLayerIndex(r.sortingLayer);
    return f.index;
}

// Refills the caller's list in place, one pass per active camera in depth order. Passing the same
// list each frame lets the items reuse their storage.
void Engine::buildDrawList(DrawList& out) {
    out.screenSize = screen_;
    // Nothing runs while the list is made, so a look at the sorting layers now holds for it all.
    if (sortingLayers != sortingLayersSeen_) {
        sortingLayersSeen_ = sortingLayers;
        ++sortingLayersEpoch_;
    }
    const std::vector<Camera*>& cams = activeCameras();
    out.passes.resize(cams.size());
    // Memos belong to a position in the camera order, not to a camera, and are not dropped when
    // fewer cameras are on. The camera check below catches a slot that has changed hands.
    if (sortMemo_.size() < cams.size()) sortMemo_.resize(cams.size());
    const std::vector<uint32_t>& live = liveDrawables();
    uint64_t seq = 0;
    for (std::size_t pi = 0; pi < cams.size(); ++pi) {
        Camera* cam = cams[pi];
        CameraPass& pass = out.passes[pi];
        SortMemo& memo = sortMemo_[pi];
        const Vec2 vmn = cam->viewMin(), vmx = cam->viewMax();
        pass.viewportMinPx = {screen_.x * vmn.x, screen_.y * vmn.y};
        pass.viewportMaxPx = {screen_.x * vmx.x, screen_.y * vmx.y};
        pass.clearColor = cam->clearColor;
        pass.background = cam->backgroundColor;
        const Affine toScreen = cameraToScreen(*cam);
        const float ppu = cam->pixelsPerUnit();
        // A view number stands for one exact mix of camera, screen matrix and viewport edges; zero
        // marks a memo not yet used. A new number makes sprite placements cached under the old one
        // miss. The edges are checked apart from the matrix because the overlap test uses them.
        if (memo.view == 0 || memo.camera != cam || std::memcmp(&memo.toScreen, &toScreen, sizeof toScreen) != 0 ||
            !(memo.viewMinPx == pass.viewportMinPx) || !(memo.viewMaxPx == pass.viewportMaxPx)) {
            memo.camera = cam;
            memo.toScreen = toScreen;
            memo.viewMinPx = pass.viewportMinPx;
            memo.viewMaxPx = pass.viewportMaxPx;
            memo.view = ++lastView_;
        }
        // First what this camera draws, with its sort keys; the items are written once sorted.
        // A sprite's quad stays where its cache keeps it; the others' are kept aside.
        drawMade_.clear();
        drawKeys_.clear();
        drawQuads_.clear();
        const uint64_t firstSeq = seq;
        // Records one thing to draw: a light sort key plus what is needed to write the item later.
        // The key's index is its position in drawMade_, so the two lists must grow together. A
        // null quad means the sprite's own cache holds it.
        auto made = [&](Component* c, DrawableKind kind, uint32_t particle, const Affine* quad, int layer, int order,
                        float depth) {
            uint32_t q = kSpriteQuad;
            if (quad) {
                q = static_cast<uint32_t>(drawQuads_.size());
                drawQuads_.push_back(*quad);
            }
            drawKeys_.push_back({layer, order, depth, static_cast<uint32_t>(drawMade_.size())});
            drawMade_.push_back({c, kind, particle, q});
            ++seq;
        };
        for (uint32_t di : live) {
            const Drawable& d = drawables_[di];
            Component* c = d.component;
            if (!cam->sees(c->owner_->layer())) continue;
            switch (d.kind) {
                case DrawableKind::Sprite: {
                    auto* s = static_cast<SpriteRenderer*>(c);
                    if (s->sprite.empty() && s->material.mainTexture.empty() && s->shape == SpriteRenderer::Shape::None)
                        continue;
                    const Affine& world = c->transform().worldMatrix();
                    SpriteRenderer::DrawnAs& was = s->drawnAs_;
                    // Recomputes only if the view, the transform's version or the sprite's own
                    // quad has changed. Colour and art are not part of the test, as they are read
                    // afresh when the item is written.
                    if (const SpriteRenderer::Placed now = s->placed(); was.view != memo.view || !(was.placed == now)) {
                        was.view = memo.view;
                        was.placed = now;
                        // Read from the right: unit quad to local rectangle, then to world, then
                        // to screen pixels.
                        was.quad = thenScale(scaleThen(toScreen, world), quadOf(*s));
                        was.scaleY = scaleY(world);
                        // Flattened to nothing (an open eye's lid, a shut mouth): nothing to draw.
                        was.drawn = overlaps(was.quad, pass.viewportMinPx, pass.viewportMaxPx) && !flattened(was.quad);
                    }
                    if (!was.drawn) continue;
                    // No quad is passed, so the item reads drawnAs_ later. That has to happen
                    // within this camera's pass, because the next camera that sees the sprite
                    // overwrites the cache.
                    made(c, d.kind, 0, nullptr, sortingLayerOf(*s), s->sortingOrder, was.quad.m[2][3]);
                    break;
                }
                case DrawableKind::Text: {
                    auto* t = static_cast<TextRenderer*>(c);
                    if (t->text.empty()) continue;
                    // Text is not tested against the viewport: the matrix places it, but its
                    // laid-out extent is not known here.
                    const Affine quad = scaleThen(toScreen, c->transform().worldMatrix());
                    made(c, d.kind, 0, &quad, sortingLayerOf(*t), t->sortingOrder, quad.m[2][3]);
                    break;
                }
                case DrawableKind::Line: {
                    auto* l = static_cast<LineRenderer*>(c);
                    if (l->positions.size() < 2) continue;
                    // Depth comes from the object's own position, not from the points, even when
                    // those are in world space. The quad stays the identity because the points are
                    // turned into pixels themselves.
                    const float depth = toScreen.apply(c->transform().worldMatrix().translation()).z;
                    const Affine identity;
                    made(c, d.kind, 0, &identity, sortingLayerOf(*l), l->sortingOrder, depth);
                    break;
                }
                case DrawableKind::Particles: {
                    auto* ps = static_cast<ParticleSystem*>(c);
                    if (ps->particles().empty()) continue;
                    // Looked up by name once per system and camera, since the remembered index
                    // lives in Renderer, which this class does not derive from.
                    const int layer = sortingLayerIndex(ps->sortingLayer);
                    const std::vector<Particle>& all = ps->particles();
                    for (uint32_t k = 0; k < all.size(); ++k) {
                        const Particle& p = all[k];
                        const Vec3 sp = toScreen.apply(p.position);
                        const float px = p.size * ppu;
                        Affine quad;
                        quad.m[0][0] = px;
                        // The position is the particle's centre, so the quad starts half a size
                        // before it: size 0.1 at 100 pixels per unit is 10 pixels wide, and a
                        // centre at 200 starts at 195.
                        quad.m[0][3] = sp.x - px * 0.5f;
                        quad.m[1][1] = px;
                        quad.m[1][3] = sp.y - px * 0.5f;
                        quad.m[2][3] = sp.z;
                        // Each particle gets a key with its own depth, so other drawables of the
                        // same layer and order can sort between particles of one system.
                        made(c, d.kind, k, &quad, layer, ps->sortingOrder, sp.z);
                    }
                    break;
                }
                case DrawableKind::OtherRenderer: break;
            }
        }
        // The same keys as this pass had last frame sort the same way: a still scene sorts once.
        auto same = [](const DrawKey& a, const DrawKey& b) {
            // The index need not be compared, since it equals the position in the list. Depths are
            // compared by their bits, so a difference of any size leads to a new sort.
            return a.layer == b.layer && a.order == b.order && std::memcmp(&a.depth, &b.depth, sizeof a.depth) == 0;
        };
        if (!std::equal(drawKeys_.begin(), drawKeys_.end(), memo.made.begin(), memo.made.end(), same)) {
            // The unsorted keys are saved before the sort, because next frame's keys are compared
            // in the order they were made.
            memo.made = drawKeys_;
            std::stable_sort(drawKeys_.begin(), drawKeys_.end(), [](const DrawKey& a, const DrawKey& b) {
                if (a.layer != b.layer) return a.layer < b.layer;
                if (a.order != b.order) return a.order < b.order;
                if (std::fabs(a.depth - b.depth) > 1e-4f) return a.depth > b.depth;  // farther first
                return a.index < b.index;  // then as made: seq rises with the index
            });
            memo.sorted = drawKeys_;
        }
        const std::vector<DrawKey>& sorted = memo.sorted;
        const std::size_t n = sorted.size();
        pass.items.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const DrawKey& key = sorted[i];
            // An order remembered from an earlier frame still works here: its indices are
            // positions, and drawMade_ has just been refilled with the same keys at the same
            // positions.
            const DrawMade& m = drawMade_[key.index];
            DrawItem& it = pass.items[i];
            blank(it);
            it.quad = m.quad == kSpriteQuad ? static_cast<const SpriteRenderer*>(m.component)->drawnAs_.quad
                                            : drawQuads_[m.quad];
            it.layer = key.layer;
            it.order = key.order;
            it.depth = key.depth;
            // Numbers run on from one camera to the next, and index gives the order of making
            // within the pass, so seq is unique across the whole list.
            it.seq = firstSeq + key.index;
            switch (m.kind) {
                case DrawableKind::Sprite: {
                    auto* s = static_cast<const SpriteRenderer*>(m.component);
                    it.kind = s->shape == SpriteRenderer::Shape::None ? DrawItem::Kind::Sprite : DrawItem::Kind::Shape;
                    it.shape = s->shape;
                    // Most slots hold the art they held last frame: a look is cheaper than a copy.
                    const std::string& art = s->material.mainTexture.empty() ? s->sprite : s->material.mainTexture;
                    if (it.asset != art) it.asset.assign(art);
                    it.color = lit(s->color * s->material.color, *this, *cam);
                    if (!s->material.floats.empty())
                        if (auto cut = s->material.floats.find(kCutoff); cut != s->material.floats.end()) {
                            it.hasCutoff = true;
                            it.cutoff = cut->second;
                        }
                    // The radius follows the object's vertical world scale: 0.2 units at 100
                    // pixels per unit and scale 1.5 gives 30 pixels.
                    it.cornerRadiusPx = s->cornerRadius * ppu * s->drawnAs_.scaleY;
                    break;
                }
                case DrawableKind::Text: {
                    auto* t = static_cast<const TextRenderer*>(m.component);
                    it.kind = DrawItem::Kind::Text;
                    it.asset.assign(t->text);
                    it.font.assign(t->font);
                    it.color = t->color * t->material.color;
                    const float scale = scaleY(t->transform().worldMatrix());
                    // A font size of 0.4 at 100 pixels per unit and scale 2 gives 80 pixels. The
                    // width limit scales the same way, so 0, meaning no wrapping, stays 0.
                    it.pixelSize = t->fontSize * ppu * scale;
                    it.maxWidthPx = t->maxWidth * ppu * scale;
                    it.anchor = t->anchor;
                    it.alignment = t->alignment;
                    it.bold = t->bold;
                    break;
                }
                case DrawableKind::Line: {
                    auto* l = static_cast<const LineRenderer*>(m.component);
                    it.kind = DrawItem::Kind::Line;
                    // The slot may still hold another item's art or text from last frame, so it is
                    // cleared here.
                    it.asset.clear();
                    const Affine& world = l->transform().worldMatrix();
                    for (Vec3 p : l->positions) {
                        // Points in world space skip the object's matrix; the others follow the
                        // object as it moves, turns and scales.
                        Vec3 w = l->useWorldSpace ? p : world.apply(p);
                        it.points.push_back(toScreen.apply(w).xy());
                    }
                    it.color = lit(l->color, *this, *cam);
                    it.pixelSize = l->width * ppu;
                    break;
                }
                case DrawableKind::Particles: {
                    auto* ps = static_cast<const ParticleSystem*>(m.component);
                    it.kind = DrawItem::Kind::Particle;
                    it.asset.assign(ps->sprite);
                    it.color = lit(ps->particles()[m.particle].color, *this, *cam);
                    break;
                }
                case DrawableKind::OtherRenderer: break;
            }
        }
    }
}

// Lists art with its present pixel size for sprites and particle systems, including those switched
// off, so it walks drawables_ rather than the live list. The same art can appear several times at
// different sizes; duplicates are left to the caller.
void Engine::artOfScene(std::vector<ArtUse>& out) const {
    out.clear();
    const std::vector<Camera*> cams = cameras();
    auto cameraOf = [&cams](int layer) -> Camera* {
        // Searched from the back, so of several cameras that see the layer, the last in the list
        // sets the size.
        for (auto it = cams.rbegin(); it != cams.rend(); ++it)
            if ((*it)->sees(layer)) return *it;
        return nullptr;
    };
    for (const Drawable& d : drawables_) {
        Camera* cam = cameraOf(d.component->owner_->layer());
        if (!cam) continue;
        if (d.kind == DrawableKind::Sprite) {
            auto* s = static_cast<const SpriteRenderer*>(d.component);
            const std::string& asset = s->material.mainTexture.empty() ? s->sprite : s->material.mainTexture;
            if (asset.empty() || s->shape != SpriteRenderer::Shape::None) continue;
            const Affine q = thenScale(scaleThen(cameraToScreen(*cam), s->transform().worldMatrix()), quadOf(*s));
            // The lengths of the matrix's first two columns are the quad's sides in pixels, right
            // for turned sprites too. A sprite thinner than half a pixel on either side is left
            // out.
            const float w = std::hypot(q.m[0][0], q.m[1][0]), h = std::hypot(q.m[0][1], q.m[1][1]);
            if (w < 0.5f || h < 0.5f) continue;
            out.push_back({asset, w, h});
        } else if (d.kind == DrawableKind::Particles) {
            auto* ps = static_cast<const ParticleSystem*>(d.component);
            // Uses startSize and not living particles, so a system that has emitted nothing yet is
            // still listed.
            const float px = ps->startSize * cam->pixelsPerUnit();
            if (ps->sprite.empty() || px < 0.5f) continue;
            out.push_back({ps->sprite, px, px});
        }
    }
}

// Works out which sprites some active camera sees and tells the components of an object when the
// answer changes. Callbacks may switch things on or off, so the loops below are built to survive
// changes to the lists they walk.
void Engine::visibility() {
    std::vector<CameraView>& views = viewsNow_;
    views.clear();
    for (Camera* cam : activeCameras()) {
        CameraView v{cam, cam->cullingMask, {}, {}};
        cam->worldBounds(v.mn, v.mx);
        views.push_back(v);
    }
    // When the views differ from the last call's, the epoch moves and the answers stored in
    // seenAs_ no longer match.
    if (views != lastViews_) {
        lastViews_ = views;
        ++viewsEpoch_;
    }
    if (watchedEpoch_ != liveEpoch_) {
        watchedEpoch_ = liveEpoch_;
        watchedSprites_.clear();
        for (uint32_t i = 0; i < drawables_.size(); ++i) {
            if (drawables_[i].kind != DrawableKind::Sprite) continue;
            const Renderer* r = static_cast<const Renderer*>(drawables_[i].component);
            // Sprites that are off stay watched while still marked visible, so their objects hear
            // that they vanished, or while never checked, so their first state gets recorded.
            if (r->isActiveAndEnabled() || r->visible_ || !r->everChecked_) watchedSprites_.push_back(i);
        }
    }
    // Seen by the same cameras from the same place on the same layer: the same answer.
    auto seenAsBefore = [this](const SpriteRenderer& s, int layer) {
        const SpriteRenderer::SeenAs& seen = s.seenAs_;
        return seen.cameras == viewsEpoch_ && seen.layer == layer && seen.placed == s.placed();
    };
    // A sprite switched off and not seen has nothing to tell; the others, in the order they came.
    auto check = [this, &views, &seenAsBefore](std::size_t i) {
        auto* s = static_cast<SpriteRenderer*>(drawables_[i].component);
        bool vis = false;
        const bool on = s->isActiveAndEnabled();
        if (on) {
            const int layer = s->gameObject().layer();
            SpriteRenderer::SeenAs& seen = s->seenAs_;
            if (seenAsBefore(*s, layer)) {
                vis = seen.inView;
            } else {
                // The world quad is built at most once, and not at all if no camera sees the
                // layer; one overlapping view settles the answer.
                bool quadKnown = false;
                Affine q;
                for (const CameraView& v : views) {
                    if (!v.camera->sees(layer)) continue;
                    if (!quadKnown) {
                        q = thenScale(s->transform().worldMatrix(), quadOf(*s));
                        quadKnown = true;
                    }
                    if (overlaps(q, v.mn, v.mx)) {
                        vis = true;
                        break;
                    }
                }
                seen = {viewsEpoch_, s->placed(), layer, vis};
            }
        } else {
            // This value forces the watched list to be rebuilt on the next call, which then leaves
            // this sprite out unless it is on again.
            watchedEpoch_ = ~0ull;  // once looked at, off and unseen, it need not be watched
        }
        // The first look records the state without a callback, so a sprite already in view at the
        // start gets no onBecameVisible().
        if (!s->everChecked_) {
            s->everChecked_ = true;
            s->visible_ = vis;
            return;
        }
        if (vis == s->visible_) return;
        // The new state is stored before the callbacks, so isVisible() already agrees with the
        // event they are told about.
        s->visible_ = vis;
        GameObject& o = s->gameObject();
        // Walked by index with the size read again each time, because a callback may add
        // components and move the storage an iterator would point into.
        for (std::size_t k = 0; k < o.components().size(); ++k) {
            Component* c = o.components()[k].get();
            if (vis) c->onBecameVisible();
            else c->onBecameInvisible();
        }
    };
    // Taken before any callback runs: drawables appended during this call wait for the next one,
    // and the second bound in the fallback loop covers a list that has shrunk.
    const std::size_t n = drawables_.size();
    const uint64_t epoch = liveEpoch_;
    for (uint32_t i : watchedSprites_) {
        // Most stand where they stood, switched on and seen as before: nothing to do.
        const auto* s = static_cast<const SpriteRenderer*>(drawables_[i].component);
        if (s->everChecked_ && s->seenAs_.inView == s->visible_ && s->isActiveAndEnabled() &&
            seenAsBefore(*s, s->gameObject().layer()))
            continue;
        check(i);
        if (liveEpoch_ == epoch) continue;
        // A callback switched something on or off: the rest are looked at as they stand now.
        for (std::size_t j = i + 1; j < n && j < drawables_.size(); ++j)
            if (drawables_[j].kind == DrawableKind::Sprite) check(j);
        break;
    }
}

}  // namespace engine
