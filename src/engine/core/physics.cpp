// The physics system: one Box2D world per engine, stepped at the fixed step.
#include "engine/core/physics.h"

#include "engine/core/physics_world.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& e) : engine_(e), impl_(std::make_unique<Impl>(e)) {}
PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const {
    const b2Vec2 g = impl_->world.GetGravity();
    return {g.x, g.y};
}
void PhysicsWorld::setGravity(Vec2 g) { impl_->world.SetGravity({g.x, g.y}); }

// Contacts go out last, once Step has returned and writeBack() has run, because Box2D locks the
// world during a step and bodies cannot be created or destroyed then. The 8 and 3 are its velocity
// and position iterations.
void PhysicsWorld::fixedStep(float dt) {
    impl_->prepare();
    impl_->holdFrozenAxes(false);
    impl_->world.Step(dt, 8, 3);
    impl_->holdFrozenAxes(true);
    impl_->writeBack();
    impl_->contacts.deliver();
}

void PhysicsWorld::sceneLoaded(const json& settings) {
    // Starts from the default each time, so a scene without "gravity" does not inherit the last
    // scene's. If either entry fails sceneNumber(), the pair is dropped whole, never half used.
    Vec2 g{0, -9.81f};
    if (auto it = settings.find("gravity"); it != settings.end()) {
        const json& j = *it;
        const auto x = j.is_array() && j.size() == 2 ? sceneNumber(j[0]) : std::nullopt;
        const auto y = j.is_array() && j.size() == 2 ? sceneNumber(j[1]) : std::nullopt;
        if (x && y) g = {static_cast<float>(*x), static_cast<float>(*y)};
        else
            engine_.note("scene settings: \"gravity\" must be [x, y] of " + sceneNumberRule() +
                         "s; falling at [0, -9.81]");
    }
    setGravity(g);
}

void PhysicsWorld::sceneUnloading() { impl_->contacts.dropReports(); }

void PhysicsWorld::colliderEnabled(Collider& c) {
    // An existing entry means the collider is already registered, so enabling twice adds nothing;
    // the disable calls mirror this and ignore one with no entry.
    if (!physics::entryOf(c)) impl_->addCollider(c);
}
void PhysicsWorld::colliderDisabled(Collider& c) {
    if (auto* e = physics::entryOf(c)) impl_->removeCollider(*e);
}
void PhysicsWorld::bodyEnabled(Rigidbody2D& b) {
    if (!physics::entryOf(b)) impl_->addBody(b);
}
void PhysicsWorld::bodyDisabled(Rigidbody2D& b) {
    if (auto* e = physics::entryOf(b)) impl_->removeBody(*e);
}
void PhysicsWorld::bodyChanged(Rigidbody2D& b) {
    // A body with no entry has nothing to update, so the change is ignored here.
    if (auto* e = physics::entryOf(b)) impl_->applyFields(*e);
}

int PhysicsWorld::bodyCount() const { return impl_->world.GetBodyCount(); }

}  // namespace engine
