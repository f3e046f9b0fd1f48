#include "engine/core/physics.h"

// Placeholder until the Box2D world lands: bodies keep their velocity and move kinematically.
namespace engine {

struct PhysicsWorld::Impl {
    Vec2 gravity{0, -9.81f};
};

void Rigidbody2D::describe(Describe<Rigidbody2D>& d) {
    d.field("gravityScale", &Rigidbody2D::gravityScale);
    d.field("mass", &Rigidbody2D::mass);
    d.field("linearDrag", &Rigidbody2D::linearDrag);
    d.field("fixedRotation", &Rigidbody2D::fixedRotation);
    d.field("simulated", &Rigidbody2D::simulated);
}
void Rigidbody2D::onEnable() {}
void Rigidbody2D::onDisable() {}
void Rigidbody2D::onDestroy() {}
Vec2 Rigidbody2D::velocity() const { return pendingVelocity; }
void Rigidbody2D::setVelocity(Vec2 v) { pendingVelocity = v; }
float Rigidbody2D::angularVelocity() const { return 0; }
void Rigidbody2D::setAngularVelocity(float) {}
void Rigidbody2D::addForce(Vec2) {}
void Rigidbody2D::addImpulse(Vec2 i) { pendingVelocity = pendingVelocity + i / std::max(mass, 1e-4f); }
void Rigidbody2D::setSimulated(bool s) { simulated = s; }
void Rigidbody2D::setBodyType(BodyType t) { bodyType = t; }
void Rigidbody2D::setGravityScale(float g) { gravityScale = g; }
void Rigidbody2D::movePosition(Vec2 p) { transform().setPosition({p.x, p.y, transform().position().z}); }

PhysicsWorld::PhysicsWorld(Engine& e) : engine_(e), impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;
Vec2 PhysicsWorld::gravity() const { return impl_->gravity; }
void PhysicsWorld::setGravity(Vec2 g) { impl_->gravity = g; }
void PhysicsWorld::fixedStep(float) {}
void PhysicsWorld::sceneLoaded(const json&) {}
void PhysicsWorld::sceneUnloading() {}
void PhysicsWorld::colliderEnabled(Collider&) {}
void PhysicsWorld::colliderDisabled(Collider&) {}
void PhysicsWorld::bodyEnabled(Rigidbody2D&) {}
void PhysicsWorld::bodyDisabled(Rigidbody2D&) {}
void PhysicsWorld::bodyChanged(Rigidbody2D&) {}

}  // namespace engine
