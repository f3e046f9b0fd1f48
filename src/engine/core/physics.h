#pragma once
// 2D physics on Box2D: bodies, solid and sensor colliders, contacts reported to components
// with the other object's name and tag.
#include <memory>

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

    static void describe(Describe<Rigidbody2D>& d);
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;
    void setAngularVelocity(float w);
    void addForce(Vec2 f);
    void addImpulse(Vec2 impulse);
    void setSimulated(bool s);
    void setBodyType(BodyType t);
    void setGravityScale(float g);
    // Moves the body (and its object) at once.
    void movePosition(Vec2 p);

    void* physicsBody = nullptr;  // owned by the physics world
    Vec2 pendingVelocity{};       // kept while the body does not exist yet
};

class PhysicsWorld : public System {
public:
    explicit PhysicsWorld(Engine& e);
    ~PhysicsWorld() override;

    Vec2 gravity() const;
    void setGravity(Vec2 g);

    void fixedStep(float dt) override;
    void sceneLoaded(const json& settings) override;
    void sceneUnloading() override;

    void colliderEnabled(Collider& c);
    void colliderDisabled(Collider& c);
    void bodyEnabled(Rigidbody2D& b);
    void bodyDisabled(Rigidbody2D& b);
    void bodyChanged(Rigidbody2D& b);

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    Engine& engine_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
