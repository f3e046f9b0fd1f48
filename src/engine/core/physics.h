#pragma once
// 2D physics on Box2D: bodies, solid and sensor colliders, contacts reported to components
// with the other object's name and tag.
//
// Colliders become fixtures on the body of the nearest Rigidbody2D at or above their object;
// a collider with no body above it gets a static body of its own that follows its object when
// code moves it. Shapes take the object's world scale and rotation.
//
// Box2D only lets two bodies touch when at least one of them is dynamic. So a moving trigger
// that must meet another moving trigger needs a dynamic body (with gravityScale 0 if it should
// not fall); a kinematic body meets dynamic ones only.
//
// A scene says its gravity in "settings": {"gravity": [0, -20]} (the default is [0, -9.81]);
// code may change it with setGravity, until the next scene load. Box2D's units are the scene's.
//
// Contacts are gathered while the world steps and handed to components after it, never from
// inside Box2D. Deactivating or destroying an object ends its contacts quietly: no exit events,
// and nothing still queued reaches it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/collider.h"
#include "engine/core/engine.h"

namespace engine {

class Rigidbody2D : public Component {
public:
    enum class BodyType { Dynamic, Kinematic, Static };
    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1.0f;
    float mass = 1.0f;
    float linearDrag = 0.0f;
    bool fixedRotation = false;
    bool simulated = true;
    // A frozen axis is not moved by gravity, forces or contacts; code may still place the
    // object (a bird waiting for the first tap, a runner that only moves up and down).
    bool freezePositionX = false;
    bool freezePositionY = false;
    // Checked for contacts along its whole path each step, so that a fast small body cannot
    // pass through another moving one (against still shapes this is always done).
    bool continuous = false;
    // The fields above may be written directly; the body takes them before the next step.

    static void describe(Describe<Rigidbody2D>& d);
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // Degrees per second, counter-clockwise, like the transform's rotation.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // A force acts over the next fixed step only; call it every fixedUpdate to keep pushing.
    void addForce(Vec2 f);
    // Changes the velocity at once by impulse / mass.
    void addImpulse(Vec2 impulse);
    // An unsimulated body stands still, keeps its velocity and touches nothing.
    void setSimulated(bool s);
    void setBodyType(BodyType t);
    void setGravityScale(float g);
    // Moves the body (and its object) at once.
    void movePosition(Vec2 p);

    PhysicsLink physicsBody;  // owned by the physics world
    Vec2 pendingVelocity{};   // kept while the body does not exist yet
};

class PhysicsWorld : public System {
public:
    explicit PhysicsWorld(Engine& e);
    ~PhysicsWorld() override;

    Vec2 gravity() const;
    void setGravity(Vec2 g);

    void fixedStep(float dt) override;
    // settings["gravity"] = [x, y]; [0, -9.81] when absent.
    void sceneLoaded(const json& settings) override;
    void sceneUnloading() override;

    void colliderEnabled(Collider& c);
    void colliderDisabled(Collider& c);
    void bodyEnabled(Rigidbody2D& b);
    void bodyDisabled(Rigidbody2D& b);
    // Applies the body's fields now instead of before the next step.
    void bodyChanged(Rigidbody2D& b);

    // Enabled colliders (solid or trigger) whose shape holds the point.
    std::vector<Collider*> overlapPoint(Vec2 p);
    // The first collider along the ray within `distance`; triggers count. A ray that starts
    // inside a shape does not hit that shape, so a body can look down from its own centre.
    RaycastHit raycast2D(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask = 0xffffffffu);

    // Box2D bodies alive, for checks and diagnostics.
    int bodyCount() const;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    Engine& engine_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
