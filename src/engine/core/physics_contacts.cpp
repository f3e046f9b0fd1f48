// Contact reports: gathered from Box2D during the step, handed to components after it.
#include "engine/core/physics_contacts.h"

#include <algorithm>

namespace engine::physics {

namespace {
Vec2 vec(const b2Vec2& v) { return {v.x, v.y}; }

// Includes the body's spin at that point; a collider with no host counts as still.
Vec2 velocityAt(const ColliderEntry* e, Vec2 p) {
    return e && e->host ? vec(e->host->GetLinearVelocityFromWorldPoint({p.x, p.y})) : Vec2{};
}
}  // namespace

ContactBook::ContactBook() {
    // Room for a busy arcade scene, so that steps do not allocate.
    pairs_.reserve(256);
    reports_.reserve(128);
}

ContactBook::Pair* ContactBook::find(const ColliderEntry* a, const ColliderEntry* b) {
    // The caller passes the lower serial first; the reverse order finds nothing. The pointer is
    // good only until pairs_ next grows or shrinks.
    for (auto& p : pairs_)
        if (p.a == a && p.b == b) return &p;
    return nullptr;
}

void ContactBook::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    ColliderEntry* ea = entryOf(fa);
    ColliderEntry* eb = entryOf(fb);
    if (!ea || !eb || ea == eb) return;
    // Box2D may give the fixtures in either order, so the lower serial becomes a: serials 7 and 3
    // are stored as 3, 7, and both orders find the one pair.
    const bool flip = ea->serial > eb->serial;
    Pair* p = flip ? find(eb, ea) : find(ea, eb);
    if (!p) {
        pairs_.push_back({});
        p = &pairs_.back();
        p->a = flip ? eb : ea;
        p->b = flip ? ea : eb;
    }
    p->trigger = fa->IsSensor() || fb->IsSensor();
    p->changed = true;
    anyChanged_ = true;
    // The count goes up whichever test returns. A capsule's second fixture (1 to 2) keeps the
    // first touch's data, as does a reported pair that lost and regained contact within a step;
    // sensors have no manifold points to read.
    if (p->touching++ > 0 || p->reported || p->trigger) return;
    // The first touch of a solid pair: the velocities are still those before the impact.
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const int n = contact->GetManifold()->pointCount;
    Vec2 point = n > 0 ? vec(wm.points[0]) : vec(fa->GetBody()->GetPosition());
    if (n > 1) point = (vec(wm.points[0]) + vec(wm.points[1])) * 0.5f;
    const Vec2 va = vec(fa->GetBody()->GetLinearVelocityFromWorldPoint({point.x, point.y}));
    const Vec2 vb = vec(fb->GetBody()->GetLinearVelocityFromWorldPoint({point.x, point.y}));
    p->point = point;
    // Box2D's normal points from fixture A to fixture B; it is turned when flipped so that it runs
    // from a to b.
    p->normal = flip ? vec(-wm.normal) : vec(wm.normal);
    p->relativeVelocity = flip ? va - vb : vb - va;
}

void ContactBook::EndContact(b2Contact* contact) {
    const ColliderEntry* ea = entryOf(contact->GetFixtureA());
    const ColliderEntry* eb = entryOf(contact->GetFixtureB());
    if (!ea || !eb || ea == eb) return;
    Pair* p = ea->serial > eb->serial ? find(eb, ea) : find(ea, eb);
    if (!p) return;
    if (p->touching > 0) --p->touching;
    p->changed = true;
    anyChanged_ = true;
}

void ContactBook::collect() {
    if (!anyChanged_) return;
    anyChanged_ = false;
    for (auto& p : pairs_) {
        if (!p.changed) continue;
        p.changed = false;
        Report r;
        r.trigger = p.trigger;
        r.a = p.a->collider;
        r.b = p.b->collider;
        r.ea = p.a;
        r.eb = p.b;
        r.point = p.point;
        r.normal = p.normal;
        // Only the state after the step counts: a pair that touched and parted within it was never
        // reported and gets neither enter nor exit.
        if (p.touching > 0 && !p.reported) {
            p.reported = true;
            r.enter = true;
            r.relativeVelocity = p.relativeVelocity;
            reports_.push_back(r);
        } else if (p.touching == 0 && p.reported) {
            p.reported = false;
            r.enter = false;
            // Read after the step, so this is the parting velocity, taken at the point of the
            // first touch.
            r.relativeVelocity = velocityAt(p.b, p.point) - velocityAt(p.a, p.point);
            reports_.push_back(r);
        }
    }
    // Done after the loop, which erasing would disturb. Pairs whose exit was just queued go here
    // too; the report has its own copy of their data.
    std::erase_if(pairs_, [](const Pair& p) { return p.touching == 0 && !p.reported; });
}

void ContactBook::deliver() {
    collect();
    // Indexes, not iterators: a component may end a collider (and so a report) as it listens.
    for (std::size_t i = 0; i < reports_.size(); ++i) {
        deliverSide(i, true);
        deliverSide(i, false);
    }
    reports_.clear();
}

void ContactBook::deliverSide(std::size_t i, bool sideA) {
    if (!live(i)) return;
    const ColliderEntry* mine = sideA ? reports_[i].ea : reports_[i].eb;
    GameObject* self = &mine->collider->gameObject();
    // The object holding the body hears about its child colliders too.
    GameObject* holder = mine->body ? &mine->body->rb->gameObject() : nullptr;
    // When collider and body share an object, the second slot stays null so that its components
    // hear once.
    GameObject* listeners[2] = {self, holder != self ? holder : nullptr};
    for (GameObject* o : listeners) {
        if (!o) continue;
        for (std::size_t k = 0;; ++k) {
            // Asked again before each component: the callback just made may have ended either
            // collider, or changed the component list read next.
            if (!live(i)) return;
            const auto& comps = o->components();
            if (k >= comps.size()) break;
            Component* c = comps[k].get();
            if (!c->isActiveAndEnabled()) continue;
            const Report& r = reports_[i];
            Collider& other = sideA ? *r.b : *r.a;
            if (r.trigger) {
                if (r.enter) c->onTriggerEnter(other);
                else c->onTriggerExit(other);
                continue;
            }
            // Seen from this side: the normal points from the other collider towards this one,
            // the velocity is the other's less this one's.
            Collision hit;
            hit.other = &other.gameObject();
            hit.collider = &other;
            hit.point = r.point;
            // Stored from a to b. For a ball (b) resting on a floor (a) it is (0, 1): the ball
            // gets (0, 1), the floor (0, -1).
            hit.normal = sideA ? r.normal * -1.0f : r.normal;
            hit.relativeVelocity = sideA ? r.relativeVelocity : r.relativeVelocity * -1.0f;
            if (r.enter) c->onCollisionEnter(hit);
            else c->onCollisionExit(hit);
        }
    }
}

void ContactBook::forget(const ColliderEntry& e) {
    std::erase_if(pairs_, [&e](const Pair& p) { return p.a == &e || p.b == &e; });
    // Nulled, not erased: deliver may be walking reports_ by index, and live() then skips them.
    for (auto& r : reports_)
        if (r.ea == &e || r.eb == &e) r.a = r.b = nullptr;
}

void ContactBook::dropReports() {
    for (auto& r : reports_) r.a = r.b = nullptr;
}

}  // namespace engine::physics
