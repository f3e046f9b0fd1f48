// Bodies and colliders following the scene: made and removed with their components, placed on
// the nearest body, moved with their objects, written back after each step.
#include "engine/core/physics_world.h"

#include <algorithm>

namespace engine {

using physics::BodyEntry;
using physics::ColliderEntry;

namespace {

// A child collider moved by less than this against its body keeps its fixtures.
constexpr float kPlacementTolerance = 1e-4f;
constexpr float kRad2Deg = 180.0f / kPi;

b2BodyType b2Type(Rigidbody2D::BodyType t) {
    switch (t) {
        case Rigidbody2D::BodyType::Kinematic: return b2_kinematicBody;
        case Rigidbody2D::BodyType::Static: return b2_staticBody;
        case Rigidbody2D::BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

bool same2D(const Affine& x, const Affine& y) {
    return x.m[0][0] == y.m[0][0] && x.m[0][1] == y.m[0][1] && x.m[0][3] == y.m[0][3] && x.m[1][0] == y.m[1][0] &&
        x.m[1][1] == y.m[1][1] && x.m[1][3] == y.m[1][3];
}

template <class T>
void swapRemove(std::vector<std::unique_ptr<T>>& list, T& item) {
    const std::size_t i = item.index;
    if (i >= list.size() || list[i].get() != &item) return;
    if (i + 1 != list.size()) {
        list[i] = std::move(list.back());
        list[i]->index = i;
    }
    list.pop_back();
}

}  // namespace

PhysicsWorld::Impl::Impl(Engine& e) : engine(e), world(b2Vec2(0.0f, -9.81f)) {
    world.SetContactListener(&contacts);
    // A body asleep would not notice a static trigger moved onto it by code; a small scene
    // costs little more awake.
    world.SetAllowSleeping(false);
}

// ---- bodies ---------------------------------------------------------------------------

BodyEntry& PhysicsWorld::Impl::addBody(Rigidbody2D& rb) {
    auto owned = std::make_unique<BodyEntry>();
    BodyEntry& b = *owned;
    b.rb = &rb;
    b.index = bodies.size();
    b.frame = physics::frameOf(rb.transform());
    b2BodyDef def;
    def.type = b2Type(rb.bodyType);
    def.position = {b.frame.position.x, b.frame.position.y};
    def.angle = b.frame.degrees * kDeg2Rad;
    def.linearVelocity = {rb.pendingVelocity.x, rb.pendingVelocity.y};
    def.gravityScale = rb.gravityScale;
    def.linearDamping = rb.linearDrag;
    def.fixedRotation = rb.fixedRotation;
    def.enabled = rb.simulated;
    def.bullet = rb.continuous;
    b.body = world.CreateBody(&def);
    b.type = rb.bodyType;
    b.gravityScale = rb.gravityScale;
    b.mass = rb.mass;
    b.linearDrag = rb.linearDrag;
    b.fixedRotation = rb.fixedRotation;
    b.simulated = rb.simulated;
    b.continuous = rb.continuous;
    b.objectPosition = b.frame.position;
    b.objectDegrees = b.frame.degrees;
    b.wrotePosition = b.body->GetPosition();
    b.wroteAngle = b.body->GetAngle();
    applyMass(b);
    bodies.push_back(std::move(owned));
    rb.physicsBody.ptr = &b;
    homesChanged = true;
    return b;
}

void PhysicsWorld::Impl::removeBody(BodyEntry& b) {
    for (auto& e : colliders)
        if (e->body == &b) unhome(*e);  // they move to another body or their own at the next step
    const b2Vec2 v = b.body->GetLinearVelocity();
    b.rb->pendingVelocity = {v.x, v.y};
    b.rb->physicsBody.ptr = nullptr;
    world.DestroyBody(b.body);
    homesChanged = true;
    swapRemove(bodies, b);
}

void PhysicsWorld::Impl::applyFields(BodyEntry& b) {
    Rigidbody2D& rb = *b.rb;
    b2Body& body = *b.body;
    bool massChanged = false;
    if (rb.bodyType != b.type) {
        body.SetType(b2Type(rb.bodyType));
        b.type = rb.bodyType;
        massChanged = true;
    }
    if (rb.gravityScale != b.gravityScale) body.SetGravityScale(b.gravityScale = rb.gravityScale);
    if (rb.linearDrag != b.linearDrag) body.SetLinearDamping(b.linearDrag = rb.linearDrag);
    if (rb.fixedRotation != b.fixedRotation) {
        body.SetFixedRotation(b.fixedRotation = rb.fixedRotation);
        massChanged = true;
    }
    if (rb.continuous != b.continuous) body.SetBullet(b.continuous = rb.continuous);
    if (rb.mass != b.mass) {
        b.mass = rb.mass;
        massChanged = true;
    }
    if (rb.simulated != b.simulated) {
        body.SetEnabled(b.simulated = rb.simulated);
        // Like switching the object off: its contacts end without a word.
        if (!b.simulated)
            for (auto& e : colliders)
                if (e->body == &b) contacts.forget(*e);
    }
    if (massChanged) applyMass(b);
}

void PhysicsWorld::Impl::applyMass(BodyEntry& b) {
    b2Body& body = *b.body;
    if (body.GetType() != b2_dynamicBody) return;
    body.ResetMassData();
    b2MassData md;
    body.GetMassData(&md);
    const float mass = std::max(b.rb->mass, 1e-4f);
    // The shapes' spread of mass stays; only the total changes.
    if (md.mass > 0) {
        md.I *= mass / md.mass;
    } else {
        md.center = {0, 0};
        md.I = 0;
    }
    md.mass = mass;
    body.SetMassData(&md);
}

void PhysicsWorld::Impl::followObject(BodyEntry& b) {
    const Transform& t = b.rb->transform();
    physics::refreshFrame(b.frame, t);
    if (b.frame.position == b.objectPosition && b.frame.degrees == b.objectDegrees) return;
    // Code moved the object: the body jumps there and keeps its velocity.
    b.body->SetTransform({b.frame.position.x, b.frame.position.y}, b.frame.degrees * kDeg2Rad);
    b.objectPosition = b.frame.position;
    b.objectDegrees = b.frame.degrees;
    b.wrotePosition = b.body->GetPosition();
    b.wroteAngle = b.body->GetAngle();
}

void PhysicsWorld::Impl::holdFrozenAxes(bool afterStep) {
    for (auto& owned : bodies) {
        BodyEntry& b = *owned;
        const Rigidbody2D& rb = *b.rb;
        if (!rb.freezePositionX && !rb.freezePositionY) continue;
        if (b.type != Rigidbody2D::BodyType::Dynamic || !b.simulated) continue;
        b2Vec2 v = b.body->GetLinearVelocity();
        if (rb.freezePositionX) v.x = 0;
        if (rb.freezePositionY) v.y = 0;
        b.body->SetLinearVelocity(v);
        if (!afterStep) continue;
        // Contacts may still have pushed it along a frozen axis: back to where it stood.
        b2Vec2 p = b.body->GetPosition();
        if (rb.freezePositionX) p.x = b.frame.position.x;
        if (rb.freezePositionY) p.y = b.frame.position.y;
        if (p != b.body->GetPosition()) b.body->SetTransform(p, b.body->GetAngle());
    }
}

void PhysicsWorld::Impl::writeBack() {
    for (auto& owned : bodies) {
        BodyEntry& b = *owned;
        if (b.type == Rigidbody2D::BodyType::Static || !b.simulated) continue;
        const b2Vec2 p = b.body->GetPosition();
        const float angle = b.body->GetAngle();
        const bool moved = p.x != b.wrotePosition.x || p.y != b.wrotePosition.y;
        const bool turned = angle != b.wroteAngle;
        if (!moved && !turned) continue;
        Transform& t = b.rb->transform();
        if (moved) t.setPosition({p.x, p.y, t.position().z});
        if (turned) {
            Vec3 e = t.localEulerAngles();
            e.z = angle * kRad2Deg - (t.parent() ? t.parent()->eulerAngles().z : 0.0f);
            t.setLocalEulerAngles(e);
        }
        b.wrotePosition = p;
        b.wroteAngle = angle;
        // Read back, not what was written: a parent's matrix may round it.
        b.objectPosition = t.position().xy();
        b.objectDegrees = t.eulerAngles().z;
    }
}

// ---- colliders ------------------------------------------------------------------------

ColliderEntry& PhysicsWorld::Impl::addCollider(Collider& c) {
    auto owned = std::make_unique<ColliderEntry>();
    ColliderEntry& e = *owned;
    e.collider = &c;
    e.index = colliders.size();
    e.serial = ++nextSerial;
    colliders.push_back(std::move(owned));
    c.physicsFixture.ptr = &e;
    // Placed at the next step or query: its body may come to life after it.
    homesChanged = true;
    return e;
}

void PhysicsWorld::Impl::removeCollider(ColliderEntry& e) {
    unhome(e);
    contacts.forget(e);
    e.collider->physicsFixture.ptr = nullptr;
    swapRemove(colliders, e);
}

BodyEntry* PhysicsWorld::Impl::nearestBody(const Collider& c) const {
    for (const GameObject* o = &c.gameObject(); o; o = o->parent())
        for (auto& comp : o->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()))
                if (BodyEntry* b = physics::entryOf(*rb)) return b;
    return nullptr;
}

void PhysicsWorld::Impl::placeColliders() {
    if (!homesChanged) return;
    homesChanged = false;
    for (auto& e : colliders) {
        BodyEntry* target = nearestBody(*e->collider);
        if (e->homed && target == e->body) continue;
        unhome(*e);
        home(*e, target);
    }
}

void PhysicsWorld::Impl::home(ColliderEntry& e, BodyEntry* body) {
    const Collider& c = *e.collider;
    const Affine& world = c.transform().worldMatrix();
    e.body = body;
    e.key = physics::ShapeKey::of(c);
    e.world = world;
    if (body) {
        e.host = body->body;
        e.placement = physics::placementIn(body->frame, world);
    } else {
        e.frame = physics::frameOf(c.transform());
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {e.frame.position.x, e.frame.position.y};
        def.angle = e.frame.degrees * kDeg2Rad;
        e.host = this->world.CreateBody(&def);
        e.placement = physics::placementIn(e.frame, world);
    }
    physics::buildFixtures(*e.host, c, e.placement, e);
    if (body) applyMass(*body);
    e.homed = true;
}

void PhysicsWorld::Impl::dropFixtures(ColliderEntry& e) {
    for (int i = 0; i < e.fixtureCount; ++i) e.host->DestroyFixture(e.fixtures[i]);
    e.fixtureCount = 0;
}

void PhysicsWorld::Impl::unhome(ColliderEntry& e) {
    if (!e.homed) return;
    dropFixtures(e);
    if (e.body) applyMass(*e.body);
    else world.DestroyBody(e.host);
    e.host = nullptr;
    e.body = nullptr;
    e.homed = false;
}

void PhysicsWorld::Impl::rebuild(ColliderEntry& e) {
    dropFixtures(e);
    e.key = physics::ShapeKey::of(*e.collider);
    physics::buildFixtures(*e.host, *e.collider, e.placement, e);
    if (e.body) applyMass(*e.body);
}

void PhysicsWorld::Impl::followObject(ColliderEntry& e) {
    if (!e.homed) return;
    const Collider& c = *e.collider;
    const bool reshaped = !e.key.matches(c);
    const Affine& world = c.transform().worldMatrix();
    if (e.body) {
        // On a body: only a move against the body (a child's own motion, a new scale) matters.
        const physics::Placement p = physics::placementIn(e.body->frame, world);
        if (!reshaped && p.near(e.placement, kPlacementTolerance)) return;
        e.placement = p;
        rebuild(e);
        return;
    }
    if (!reshaped && same2D(world, e.world)) return;
    e.world = world;
    physics::refreshFrame(e.frame, c.transform());
    const physics::Placement p = physics::placementIn(e.frame, world);
    const bool placed = reshaped || !p.near(e.placement, kPlacementTolerance);
    // A new scale or skew alone (a breathing parent, foam on it) keeps the fixtures and their
    // contacts and gives them the new shapes: remade, each would be a new proxy for the broad
    // phase to pair against everything near it, every step.
    const bool resized = placed && !reshaped && physics::reshapeFixtures(c, p, e);
    if (resized) e.placement = p;
    // Also brings the fixtures' bounds up to date with their shapes.
    e.host->SetTransform({e.frame.position.x, e.frame.position.y}, e.frame.degrees * kDeg2Rad);
    if (!placed || resized) return;
    e.placement = p;
    rebuild(e);
}

void PhysicsWorld::Impl::prepare() {
    for (auto& b : bodies) {
        applyFields(*b);
        followObject(*b);
    }
    placeColliders();
    for (auto& e : colliders) followObject(*e);
}

}  // namespace engine
