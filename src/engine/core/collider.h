#pragma once
// Colliders: shapes in their object's local frame, used for hit-tests (rays through screen
// points) and by the physics world for bodies, sensors and contacts.
#include <optional>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class Rigidbody2D;

// A component's link into the physics world. A copy of the component (a clone) starts
// unlinked and gets a body or fixtures of its own.
struct PhysicsLink {
    void* ptr = nullptr;
    PhysicsLink() = default;
    PhysicsLink(const PhysicsLink&) {}
    PhysicsLink& operator=(const PhysicsLink&) { return *this; }
};

class Collider : public Component {
public:
    enum class Shape { Box, Circle, Capsule, Polygon };
    Shape shape = Shape::Box;
    Vec2 size{1, 1};      // box and capsule: full width and height
    float radius = 0.5f;  // circle
    // Polygon: its corners around `offset`, in the object's own units; convex, 3 to 8 of them
    // (a spike is three).
    std::vector<Vec2> points;
    Vec2 offset{};
    float depthSize = 0;  // a box's extent along z (0 = flat); rays hit its front face
    bool isTrigger = false;
    // How a solid shape meets another: friction (0 slides freely) and bounciness (0 stops
    // dead, 1 bounces back as fast as it came). Two shapes take the larger bounciness.
    float friction = 0.2f;
    float bounciness = 0;

    static constexpr std::size_t kMaxPolygonPoints = 8;
    // Why these corners cannot make a polygon collider, or empty when they can.
    static std::string polygonFault(const std::vector<Vec2>& points);

    static void describe(Describe<Collider>& d);
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // The world-space centre, as the camera sees it.
    Vec3 worldCenter() const;
    // Distance along the ray to this collider, if the ray meets it within maxDistance.
    std::optional<float> raycast(const struct Ray& ray, float maxDistance) const;
    bool containsWorldPoint(Vec2 p) const;
    // Bounding box in world units (x/y).
    void worldAabb(Vec2& min, Vec2& max) const;
    Rigidbody2D* attachedRigidbody() const;

    // Physics world bookkeeping.
    PhysicsLink physicsFixture;
};

struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0;
    Vec3 point{};
    GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
