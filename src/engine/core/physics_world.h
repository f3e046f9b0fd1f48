#pragma once
// The physics world's insides: the Box2D world, its bodies and colliders, and how they follow
// the scene's objects.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/core/physics_contacts.h"
#include "engine/core/physics_parts.h"

namespace engine {

struct PhysicsWorld::Impl {
    explicit Impl(Engine& e);

    // Bodies and colliders come and go with their components.
    physics::BodyEntry& addBody(Rigidbody2D& rb);
    void removeBody(physics::BodyEntry& b);
    physics::ColliderEntry& addCollider(Collider& c);
    void removeCollider(physics::ColliderEntry& e);

    // Before a step or a query: colliders sit on the right bodies, bodies have their fields,
    // and whatever code moved stands where the objects say.
    void prepare();
    // After a step: moving bodies write their place back to their objects.
    void writeBack();
    // Frozen axes: no velocity along them before a step, and no drift along them after it.
    void holdFrozenAxes(bool afterStep);

    // Gives the Box2D body what the component's fields say, where they differ.
    void applyFields(physics::BodyEntry& b);
    // Box2D weighs bodies by area; ours weigh what the component says.
    void applyMass(physics::BodyEntry& b);

    Engine& engine;
    physics::ContactBook contacts;  // before the world, so it outlives it
    b2World world;
    std::vector<std::unique_ptr<physics::BodyEntry>> bodies;
    std::vector<std::unique_ptr<physics::ColliderEntry>> colliders;
    bool homesChanged = false;  // a body or collider came or went since colliders were placed
    uint64_t nextSerial = 0;

private:
    void followObject(physics::BodyEntry& b);
    void placeColliders();
    physics::BodyEntry* nearestBody(const Collider& c) const;
    void home(physics::ColliderEntry& e, physics::BodyEntry* body);
    void unhome(physics::ColliderEntry& e);
    void rebuild(physics::ColliderEntry& e);
    void followObject(physics::ColliderEntry& e);
    void dropFixtures(physics::ColliderEntry& e);
};

}  // namespace engine
