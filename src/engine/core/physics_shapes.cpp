// Collider shapes as Box2D fixtures, sized by the object's world scale and turned with it.
#include <cmath>

#include "engine/core/physics_parts.h"

namespace engine::physics {

Frame frameOf(const Transform& t) {
    Frame f;
    f.position = t.position().xy();
    f.degrees = t.eulerAngles().z;
    f.cos = std::cos(f.degrees * kDeg2Rad);
    f.sin = std::sin(f.degrees * kDeg2Rad);
    return f;
}

void refreshFrame(Frame& f, const Transform& t) {
    f.position = t.position().xy();
    const float degrees = t.eulerAngles().z;
    if (degrees == f.degrees) return;
    f.degrees = degrees;
    f.cos = std::cos(degrees * kDeg2Rad);
    f.sin = std::sin(degrees * kDeg2Rad);
}

Placement placementIn(const Frame& f, const Affine& w) {
    // The inverse of the frame (a turn back, then the offset) times the object's matrix.
    const float c = f.cos, s = f.sin;
    const float dx = w.m[0][3] - f.position.x, dy = w.m[1][3] - f.position.y;
    Placement p;
    p.a = c * w.m[0][0] + s * w.m[1][0];
    p.b = c * w.m[0][1] + s * w.m[1][1];
    p.tx = c * dx + s * dy;
    p.c = -s * w.m[0][0] + c * w.m[1][0];
    p.d = -s * w.m[0][1] + c * w.m[1][1];
    p.ty = -s * dx + c * dy;
    return p;
}

bool Placement::near(const Placement& o, float tol) const {
    return std::fabs(a - o.a) <= tol && std::fabs(b - o.b) <= tol && std::fabs(c - o.c) <= tol &&
        std::fabs(d - o.d) <= tol && std::fabs(tx - o.tx) <= tol && std::fabs(ty - o.ty) <= tol;
}

namespace {

// Box2D merges polygon corners closer than half a linear slop; keep well clear of that.
constexpr float kSmallest = 2 * b2_linearSlop;

b2Vec2 b2(Vec2 v) { return {v.x, v.y}; }

bool polygon(b2PolygonShape& out, const Vec2 (&corners)[4]) {
    const Vec2 e1 = corners[1] - corners[0], e2 = corners[3] - corners[0];
    if (e1.length() < kSmallest || e2.length() < kSmallest) return false;
    if (std::fabs(e1.x * e2.y - e1.y * e2.x) < kSmallest * kSmallest) return false;  // skewed flat
    const b2Vec2 v[4] = {b2(corners[0]), b2(corners[1]), b2(corners[2]), b2(corners[3])};
    out.Set(v, 4);
    return true;
}

// The shapes go into a set first, so that fixtures can be made of them or take them over.
class ShapeMaker {
public:
    explicit ShapeMaker(ShapeSet& out) : out_(out) { out_.count = 0; }
    void polygon(const b2PolygonShape& s) {
        out_.polygons[out_.count] = s;
        out_.isCircle[out_.count++] = false;
    }
    void circle(Vec2 centre, float radius) {
        if (radius < kSmallest * 0.5f) return;
        b2CircleShape& s = out_.circles[out_.count];
        s.m_p = b2(centre);
        s.m_radius = radius;
        out_.isCircle[out_.count++] = true;
    }

private:
    ShapeSet& out_;
};

}  // namespace

void shapesOf(const Collider& c, const Placement& p, ShapeSet& out) {
    ShapeMaker make(out);
    const float scaleX = p.column(0).length(), scaleY = p.column(1).length();
    switch (c.shape) {
        case Collider::Shape::Box: {
            const float hx = c.size.x * 0.5f, hy = c.size.y * 0.5f;
            const Vec2 o = c.offset;
            // Corners through the placement keep any skew a parent's scale may add.
            const Vec2 corners[4] = {p.apply({o.x - hx, o.y - hy}), p.apply({o.x + hx, o.y - hy}),
                                     p.apply({o.x + hx, o.y + hy}), p.apply({o.x - hx, o.y + hy})};
            b2PolygonShape s;
            if (polygon(s, corners)) make.polygon(s);
            break;
        }
        case Collider::Shape::Circle:
            make.circle(p.apply(c.offset), std::fabs(c.radius) * std::max(scaleX, scaleY));
            break;
        case Collider::Shape::Polygon: {
            const std::size_t n = c.points.size();
            if (n < 3 || n > Collider::kMaxPolygonPoints || n > static_cast<std::size_t>(b2_maxPolygonVertices)) break;
            b2Vec2 v[b2_maxPolygonVertices];
            float area = 0;
            for (std::size_t i = 0; i < n; ++i) v[i] = b2(p.apply(c.offset + c.points[i]));
            for (std::size_t i = 0; i < n; ++i) {
                const b2Vec2 a = v[i], b = v[(i + 1) % n];
                area += a.x * b.y - b.x * a.y;
            }
            // Box2D would put a unit box in place of corners it cannot make a shape of (too
            // close, or on one line once scaled), so those make no fixture at all.
            bool apart = true;
            for (std::size_t i = 0; i < n && apart; ++i)
                for (std::size_t j = i + 1; j < n && apart; ++j) apart = (v[i] - v[j]).Length() >= kSmallest;
            if (!apart || std::fabs(area) * 0.5f < kSmallest * kSmallest) break;
            b2PolygonShape s;
            s.Set(v, static_cast<int32>(n));
            make.polygon(s);
            break;
        }
        case Collider::Shape::Capsule: {
            // Scaled first, then rounded: the capsule fits the scaled box, as a scaled sprite does.
            const float w = std::fabs(c.size.x) * scaleX, h = std::fabs(c.size.y) * scaleY;
            const bool upright = h >= w;
            const Vec2 along = p.column(upright ? 1 : 0);
            const float len = along.length();
            if (len <= 0) break;
            const Vec2 axis = along / len, side{-axis.y, axis.x};
            const float r = std::min(w, h) * 0.5f, half = std::max(w, h) * 0.5f - r;
            const Vec2 centre = p.apply(c.offset);
            if (half < kSmallest) {
                make.circle(centre, r);
                break;
            }
            const Vec2 end1 = centre + axis * half, end2 = centre - axis * half;
            make.circle(end1, r);
            make.circle(end2, r);
            const Vec2 corners[4] = {end2 - side * r, end2 + side * r, end1 + side * r, end1 - side * r};
            b2PolygonShape s;
            if (polygon(s, corners)) make.polygon(s);
            break;
        }
    }
}

int buildFixtures(b2Body& host, const Collider& c, const Placement& p, ColliderEntry& owner) {
    ShapeSet shapes;
    shapesOf(c, p, shapes);
    b2FixtureDef def;
    def.density = 1.0f;
    def.isSensor = c.isTrigger;
    def.friction = std::max(c.friction, 0.0f);
    def.restitution = std::max(c.bounciness, 0.0f);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&owner);
    for (int i = 0; i < shapes.count; ++i) {
        def.shape = &shapes.at(i);
        owner.fixtures[i] = host.CreateFixture(&def);
    }
    owner.fixtureCount = shapes.count;
    return shapes.count;
}

bool reshapeFixtures(const Collider& c, const Placement& p, ColliderEntry& owner) {
    ShapeSet shapes;
    shapesOf(c, p, shapes);
    if (shapes.count != owner.fixtureCount) return false;
    for (int i = 0; i < shapes.count; ++i)
        if (owner.fixtures[i]->GetType() != shapes.at(i).GetType()) return false;
    for (int i = 0; i < shapes.count; ++i) {
        b2Shape* now = owner.fixtures[i]->GetShape();
        if (shapes.isCircle[i]) *static_cast<b2CircleShape*>(now) = shapes.circles[i];
        else *static_cast<b2PolygonShape*>(now) = shapes.polygons[i];
    }
    return true;
}

}  // namespace engine::physics
