/*
 * Answers hit-tests and bounds for collider shapes. A world point or ray is carried into the
 * object's local frame and tested there against a flat outline, and one inside test serves both.
 * Enabling, disabling and destroying a collider are passed on to the physics world when the engine
 * has one. The engine's own raycast asks each enabled collider on a matching layer for its
 * distance and keeps the nearest.
 */
#include "engine/core/collider.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/physics.h"

namespace engine {

void Collider::describe(Describe<Collider>& d) {
    d.custom("shape", "\"box\", \"circle\", \"capsule\" or \"polygon\"",
             [](Collider& c, const json& j, LoadContext& ctx) {
                 const std::string s = j.is_string() ? j.get<std::string>() : "";
                 if (s == "box") c.shape = Shape::Box;
                 else if (s == "circle") c.shape = Shape::Circle;
                 else if (s == "capsule") c.shape = Shape::Capsule;
                 else if (s == "polygon") c.shape = Shape::Polygon;
                 else ctx.fail("expected \"box\", \"circle\", \"capsule\" or \"polygon\"");
             });
    d.custom("points", "list of vector2", [](Collider& c, const json& j, LoadContext& ctx) {
        FieldCodec<std::vector<Vec2>>::assign(c.points, j, ctx);
        // Checked once the whole list is read, since convexity depends on all the corners
        // together.
        if (std::string fault = polygonFault(c.points); !fault.empty()) ctx.fail(fault);
    });
    MACA_FIELDS(d, size, radius, offset, depthSize, isTrigger, friction, bounciness);
}

std::string Collider::polygonFault(const std::vector<Vec2>& p) {
    const std::size_t n = p.size();
    if (n < 3 || n > kMaxPolygonPoints)
        return "a polygon needs 3 to " + std::to_string(kMaxPolygonPoints) + " points, not " + std::to_string(n);
    // Every turn the same way, and some area: convex. Either winding will do.
    float area = 0;
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The indices wrap, so each corner is the middle one, b, exactly once. With four points, i
        // = 3 takes corners 3, 0 and 1, which is why the messages name (i + 1) % n.
        const Vec2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        // Sums twice the signed area. The sign only tells the winding, hence the absolute value
        // and the half in the last test.
        area += a.x * b.y - b.x * a.y;
        // Cross product of the two edges that meet at b: positive for a left turn, negative for a
        // right turn, near zero when the three points are in line. (0,0), (1,0), (1,1) gives 1.
        const float turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        if (std::fabs(turn) < 1e-9f)
            return "a polygon's points must not lie on one line (point " + std::to_string((i + 1) % n) + ")";
        const int s = turn > 0 ? 1 : -1;
        if (sign != 0 && s != sign)
            return "a polygon must be convex (it turns back at point " + std::to_string((i + 1) % n) + ")";
        sign = s;
    }
    if (std::fabs(area) * 0.5f < 1e-6f) return "a polygon needs some area";
    return {};
}

void Collider::onEnable() {
    if (auto* p = engine().system<PhysicsWorld>()) p->colliderEnabled(*this);
}
void Collider::onDisable() {
    if (auto* p = engine().system<PhysicsWorld>()) p->colliderDisabled(*this);
}
void Collider::onDestroy() {
    // A collider that was enabled has already sent this from onDisable, so the physics world can
    // hear it twice for the same collider.
    if (auto* p = engine().system<PhysicsWorld>()) p->colliderDisabled(*this);
}

Rigidbody2D* Collider::attachedRigidbody() const {
    // Starts at the collider's own object and climbs, so the nearest body wins and a child's
    // collider can belong to its parent's body.
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* rb = o->getComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

Vec3 Collider::worldCenter() const { return transform().transformPoint({offset.x, offset.y, 0}); }

namespace {
bool insideLocal(const Collider& c, float x, float y) {
    // From here on the shape is centred on the origin.
    x -= c.offset.x;
    y -= c.offset.y;
    switch (c.shape) {
        case Collider::Shape::Box: return std::fabs(x) <= c.size.x * 0.5f && std::fabs(y) <= c.size.y * 0.5f;
        case Collider::Shape::Circle: return x * x + y * y <= c.radius * c.radius;
        case Collider::Shape::Polygon: {
            // Crossings of a ray to the right: odd means inside.
            bool inside = false;
            const std::size_t n = c.points.size();
            // j trails i and begins at the last corner, so the closing edge is tested too. With no
            // points the loop does not run and the wrapped n - 1 is never used as an index.
            for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                const Vec2 a = c.points[i], b = c.points[j];
                // The first condition holds only for an edge with one end above y and the other
                // not. That rules out level edges, so b.y - a.y cannot be zero in the division,
                // and a corner at exactly y is not counted twice.
                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
            }
            return n >= 3 && inside;
        }
        case Collider::Shape::Capsule: {
            const float w = c.size.x * 0.5f, h = c.size.y * 0.5f;
            if (h >= w) {  // vertical: a rectangle between two half circles
                const float r = w, seg = h - r;
                // Finds the nearest point on the capsule's middle segment and compares the
                // distance to it with r. Size 1 x 3 gives r = 0.5 and seg = 1: (0, 1.4) is 0.4
                // away and inside, while (0.4, 1.4) is about 0.57 away and outside.
                const float cy = std::clamp(y, -seg, seg);
                return x * x + (y - cy) * (y - cy) <= r * r;
            }
            const float r = h, seg = w - r;
            const float cx = std::clamp(x, -seg, seg);
            return (x - cx) * (x - cx) + y * y <= r * r;
        }
    }
    return false;
}
}  // namespace

bool Collider::containsWorldPoint(Vec2 p) const {
    // Takes the object's own z, so the test is made at the object's depth.
    Vec3 l = transform().inverseTransformPoint({p.x, p.y, transform().position().z});
    return insideLocal(*this, l.x, l.y);
}

std::optional<float> Collider::raycast(const Ray& ray, float maxDistance) const {
    const Affine inv = transform().worldToLocal();
    const Vec3 o = inv.apply(ray.origin);
    // Not normalised again, so t means the same along the local and the world ray. On an object
    // scaled by 2, both the local gap and d.z are halved and their quotient stays the same.
    const Vec3 d = inv.applyVector(ray.direction);
    // A ray running parallel to the shape's plane never crosses it, and dividing by d.z would blow
    // up.
    if (std::fabs(d.z) < 1e-9f) return std::nullopt;
    // Flat shapes lie in the local z = 0 plane; a box with depth is hit on its near face.
    const float faceZ = depthSize > 0 ? (d.z > 0 ? -depthSize * 0.5f : depthSize * 0.5f) : 0.0f;
    // For a depth of 2 and a ray going towards +z from o.z = -10, the near face is at -1 and t is
    // 9 when d.z is 1.
    const float t = (faceZ - o.z) / d.z;
    if (t < 0 || t > maxDistance) return std::nullopt;
    const Vec3 hit = o + d * t;
    if (!insideLocal(*this, hit.x, hit.y)) return std::nullopt;
    return t;
}

void Collider::worldAabb(Vec2& mn, Vec2& mx) const {
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    if (shape == Shape::Circle) hx = hy = radius;
    if (shape == Shape::Polygon) {
        mn = {1e30f, 1e30f};
        mx = {-1e30f, -1e30f};
        for (Vec2 p : points) {
            Vec3 w = transform().transformPoint({offset.x + p.x, offset.y + p.y, 0});
            mn = {std::min(mn.x, w.x), std::min(mn.y, w.y)};
            mx = {std::max(mx.x, w.x), std::max(mx.y, w.y)};
        }
        // Without points the box shrinks to the object's position instead of staying inside out.
        if (points.empty()) mn = mx = transform().position().xy();
        return;
    }
    const Vec3 corners[4] = {{offset.x - hx, offset.y - hy, 0},
                             {offset.x + hx, offset.y - hy, 0},
                             {offset.x - hx, offset.y + hy, 0},
                             {offset.x + hx, offset.y + hy, 0}};
    // Begins inside out, so the first corner replaces both ends. All four corners are needed
    // because of rotation: a unit square turned by 45 degrees has a box about 1.41 wide.
    mn = {1e30f, 1e30f};
    mx = {-1e30f, -1e30f};
    for (auto& c : corners) {
        Vec3 w = transform().transformPoint(c);
        mn = {std::min(mn.x, w.x), std::min(mn.y, w.y)};
        mx = {std::max(mx.x, w.x), std::max(mx.y, w.y)};
    }
}

// Leaves out colliders on inactive objects but keeps disabled ones, so a caller that wants only
// enabled colliders has to test for that, as raycast does.
std::vector<Collider*> Engine::colliders() const {
    std::vector<Collider*> out;
    for (Collider* c : colliders_)
        if (c->gameObject().activeInHierarchy()) out.push_back(c);
    return out;
}

RaycastHit Engine::raycast(const Ray& ray, float maxDistance, uint32_t layerMask) const {
    RaycastHit best;
    for (Collider* c : colliders()) {
        if (!c->enabled()) continue;
        // The mask on the layer keeps the shift below 32, the width of layerMask; a larger shift
        // would be undefined.
        if (!((layerMask >> (c->gameObject().layer() & 31)) & 1u)) continue;
        auto d = c->raycast(ray, maxDistance);
        if (!d) continue;
        // Strictly nearer, so of two colliders at the same distance the one registered first is
        // kept.
        if (!best || *d < best.distance) {
            best.collider = c;
            best.distance = *d;
            best.point = ray.at(*d);
        }
    }
    return best;
}

}  // namespace engine
