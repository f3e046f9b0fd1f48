// Rigidbody2D: the component side of a Box2D body.
#include <algorithm>

#include "engine/core/physics_world.h"

namespace engine {

namespace {
constexpr float kRad2Deg = 180.0f / kPi;

// Null until the world has made an entry and again once removeBody clears the link, so the callers
// below each have a path for a missing body.
b2Body* bodyOf(const Rigidbody2D& rb) {
    physics::BodyEntry* e = physics::entryOf(rb);
    return e ? e->body : nullptr;
}
PhysicsWorld* worldOf(const Component& c) { return c.engine().system<PhysicsWorld>(); }
}  // namespace

void Rigidbody2D::describe(Describe<Rigidbody2D>& d) {
    d.custom("bodyType", "\"dynamic\", \"kinematic\" or \"static\"",
             [](Rigidbody2D& rb, const json& j, LoadContext& ctx) {
                 // Anything but a string becomes empty text, which matches no type and ends in
                 // ctx.fail with bodyType unchanged.
                 const std::string s = j.is_string() ? j.get<std::string>() : "";
                 if (s == "dynamic") rb.bodyType = BodyType::Dynamic;
                 else if (s == "kinematic") rb.bodyType = BodyType::Kinematic;
                 else if (s == "static") rb.bodyType = BodyType::Static;
                 else ctx.fail("expected \"dynamic\", \"kinematic\" or \"static\"");
             });
    MACA_FIELDS(d, gravityScale, mass, linearDrag, fixedRotation, simulated, freezePositionX, freezePositionY,
                continuous);
}

void Rigidbody2D::onEnable() {
    if (auto* w = worldOf(*this)) w->bodyEnabled(*this);
}
void Rigidbody2D::onDisable() {
    if (auto* w = worldOf(*this)) w->bodyDisabled(*this);
}
void Rigidbody2D::onDestroy() {
    if (auto* w = worldOf(*this)) w->bodyDisabled(*this);
}

Vec2 Rigidbody2D::velocity() const {
    // A live body has the say. removeBody copies its last velocity to pendingVelocity, so the
    // value carries across a disable and the next addBody starts from it.
    if (b2Body* b = bodyOf(*this)) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return pendingVelocity;
}
void Rigidbody2D::setVelocity(Vec2 v) {
    if (b2Body* b = bodyOf(*this)) b->SetLinearVelocity({v.x, v.y});
    else pendingVelocity = v;
}
float Rigidbody2D::angularVelocity() const {
    b2Body* b = bodyOf(*this);
    return b ? b->GetAngularVelocity() * kRad2Deg : 0.0f;
}
void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (b2Body* b = bodyOf(*this)) b->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}
// Both take the fields first: a mass written just before must weigh in.
void Rigidbody2D::addForce(Vec2 f) {
    if (b2Body* b = bodyOf(*this)) {
        worldOf(*this)->bodyChanged(*this);
        b->ApplyForceToCenter({f.x, f.y}, true);
    }
}
void Rigidbody2D::addImpulse(Vec2 impulse) {
    if (b2Body* b = bodyOf(*this)) {
        worldOf(*this)->bodyChanged(*this);
        b->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
    } else {
        // With no body the impulse goes straight into the stored velocity: (6, 0) on mass 2 adds
        // (3, 0). The floor is the one applyMass uses; it keeps a zero mass from dividing by zero
        // and a negative one from turning the push round.
        pendingVelocity = pendingVelocity + impulse / std::max(mass, 1e-4f);
    }
}

void Rigidbody2D::setSimulated(bool s) {
    // The field goes first: the world finds what changed by comparing it with the entry's copy.
    simulated = s;
    if (auto* w = worldOf(*this)) w->bodyChanged(*this);
}
void Rigidbody2D::setBodyType(BodyType t) {
    bodyType = t;
    if (auto* w = worldOf(*this)) w->bodyChanged(*this);
}
void Rigidbody2D::setGravityScale(float g) {
    gravityScale = g;
    if (auto* w = worldOf(*this)) w->bodyChanged(*this);
}

void Rigidbody2D::movePosition(Vec2 p) {
    transform().setPosition({p.x, p.y, transform().position().z});
    physics::BodyEntry* entry = physics::entryOf(*this);
    // With no body the object's move is enough, since addBody starts from the transform.
    if (!entry) return;
    entry->body->SetTransform({p.x, p.y}, entry->body->GetAngle());
    // The world did this move, so the next step must not take it for one made by code.
    entry->objectPosition = transform().position().xy();
    // writeBack compares the body with this, so without it the move would look like one made by
    // the step.
    entry->wrotePosition = entry->body->GetPosition();
}

}  // namespace engine
