#pragma once
// What the physics world keeps for each body and each collider, and the maths that places a
// collider's shape on its body.
#include <box2d/box2d.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/physics.h"

namespace engine::physics {

// A body's place in the world: position and turn, no scale (Box2D bodies are rigid).
struct Frame {
    Vec2 position{};
    float degrees = 0;
    float cos = 1, sin = 0;
};
Frame frameOf(const Transform& t);
// The same, reusing the turn's sine and cosine when the angle has not changed.
void refreshFrame(Frame& f, const Transform& t);

// An affine 2D map from a collider's local x/y to its body's frame: scale, turn and offset
// of the collider's object relative to the body's object.
struct Placement {
    float a = 1, b = 0, tx = 0;
    float c = 0, d = 1, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Vec2 column(int i) const { return i == 0 ? Vec2{a, c} : Vec2{b, d}; }
    bool near(const Placement& o, float tolerance) const;
};
Placement placementIn(const Frame& f, const Affine& world);

struct BodyEntry {
    Rigidbody2D* rb = nullptr;
    b2Body* body = nullptr;
    std::size_t index = 0;
    Frame frame;              // of its object, taken before each step
    Vec2 objectPosition{};    // where the object stood after the world last wrote or read it,
    float objectDegrees = 0;  // so that a move by code shows up as a difference
    b2Vec2 wrotePosition{};   // what the body said then, so a body at rest writes nothing
    float wroteAngle = 0;
    // The field values the Box2D body has now.
    Rigidbody2D::BodyType type = Rigidbody2D::BodyType::Dynamic;
    float gravityScale = 1, mass = 1, linearDrag = 0;
    bool fixedRotation = false, simulated = true, continuous = false;
};

// The collider fields a shape is built from; a change means new fixtures.
struct ShapeKey {
    Collider::Shape shape = Collider::Shape::Box;
    Vec2 size{};
    float radius = 0;
    Vec2 offset{};
    bool isTrigger = false;
    float friction = 0, bounciness = 0;
    std::vector<Vec2> points;
    bool operator==(const ShapeKey&) const = default;
    // The same as of(c) == *this, without copying a polygon's points every step.
    bool matches(const Collider& c) const {
        return shape == c.shape && size == c.size && radius == c.radius && offset == c.offset &&
            isTrigger == c.isTrigger && friction == c.friction && bounciness == c.bounciness &&
            (shape != Collider::Shape::Polygon || points == c.points);
    }
    static ShapeKey of(const Collider& c) {
        return {c.shape,      c.size,
                c.radius,     c.offset,
                c.isTrigger,  c.friction,
                c.bounciness, c.shape == Collider::Shape::Polygon ? c.points : std::vector<Vec2>{}};
    }
};

// A capsule is a box between two circles, so a collider has up to three fixtures.
constexpr int kMaxFixtures = 3;

struct ColliderEntry {
    Collider* collider = nullptr;
    std::size_t index = 0;
    uint64_t serial = 0;        // creation order: keeps contact reports in a stable order
    bool homed = false;         // its fixtures exist
    BodyEntry* body = nullptr;  // null: it sits on a static body of its own
    b2Body* host = nullptr;     // the Box2D body its fixtures are on
    std::array<b2Fixture*, kMaxFixtures> fixtures{};
    int fixtureCount = 0;
    ShapeKey key;
    Placement placement;
    Frame frame;   // of its own static host
    Affine world;  // its object's matrix when the static host was last placed
};

// The shapes of a collider's fixtures for a placement, in the order its fixtures are made.
struct ShapeSet {
    int count = 0;
    bool isCircle[kMaxFixtures]{};
    b2CircleShape circles[kMaxFixtures];
    b2PolygonShape polygons[kMaxFixtures];
    const b2Shape& at(int i) const {
        return isCircle[i] ? static_cast<const b2Shape&>(circles[i]) : static_cast<const b2Shape&>(polygons[i]);
    }
};
void shapesOf(const Collider& c, const Placement& p, ShapeSet& out);

// Builds the collider's fixtures on `host`; returns how many (0 for a shape too small to hold).
int buildFixtures(b2Body& host, const Collider& c, const Placement& p, ColliderEntry& owner);
// Gives the collider's fixtures the shapes of a new placement in place, when the placement
// makes the same kinds of shape; false when the fixtures must be made anew. The host's fixture
// bounds are stale until its transform is set again.
bool reshapeFixtures(const Collider& c, const Placement& p, ColliderEntry& owner);

inline ColliderEntry* entryOf(b2Fixture* f) { return reinterpret_cast<ColliderEntry*>(f->GetUserData().pointer); }
inline ColliderEntry* entryOf(const Collider& c) { return static_cast<ColliderEntry*>(c.physicsFixture.ptr); }
inline BodyEntry* entryOf(const Rigidbody2D& rb) { return static_cast<BodyEntry*>(rb.physicsBody.ptr); }

}  // namespace engine::physics
