// Questions to the physics world: what holds a point, what a ray meets first.
#include <algorithm>

#include "engine/core/physics_world.h"

namespace engine {

namespace {

class PointQuery : public b2QueryCallback {
public:
    PointQuery(b2Vec2 p, std::vector<Collider*>& out) : p_(p), out_(out) {}
    bool ReportFixture(b2Fixture* f) override {
        // The query offers fixtures whose bounding boxes overlap, so the exact test decides;
        // returning true keeps the search going.
        if (!f->TestPoint(p_)) return true;
        physics::ColliderEntry* e = physics::entryOf(f);
        // A capsule's fixtures can overlap, so its collider is listed once.
        if (e && std::find(out_.begin(), out_.end(), e->collider) == out_.end()) out_.push_back(e->collider);
        return true;
    }

private:
    b2Vec2 p_;
    std::vector<Collider*>& out_;
};

class FirstHit : public b2RayCastCallback {
public:
    explicit FirstHit(uint32_t layerMask) : mask_(layerMask) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& /*normal*/, float fraction) override {
        physics::ColliderEntry* e = physics::entryOf(f);
        // Bit n of the mask admits layer n: mask 4 admits layer 2 only. The & 31 keeps the shift
        // within the 32 bits.
        if (!e || !((mask_ >> (e->collider->gameObject().layer() & 31)) & 1u)) return -1;  // look past it
        // Fixtures come in no order of distance, but each accepted hit shortens the ray, so
        // overwriting leaves the nearest.
        hit = e->collider;
        this->point = point;
        this->fraction = fraction;
        return fraction;  // only nearer fixtures from now on
    }
    Collider* hit = nullptr;
    b2Vec2 point{};
    float fraction = 1;

private:
    uint32_t mask_;
};

}  // namespace

std::vector<Collider*> PhysicsWorld::overlapPoint(Vec2 p) {
    // Takes in fields and moves written since the last step, so the answer fits the scene as it is
    // now.
    impl_->prepare();
    std::vector<Collider*> out;
    PointQuery q({p.x, p.y}, out);
    b2AABB box;
    box.lowerBound = {p.x - b2_linearSlop, p.y - b2_linearSlop};
    box.upperBound = {p.x + b2_linearSlop, p.y + b2_linearSlop};
    impl_->world.QueryAABB(&q, box);
    return out;
}

RaycastHit PhysicsWorld::raycast2D(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    const float len = direction.length();
    // Written as !(distance > 0) so that NaN is turned away too.
    if (len <= 0 || !(distance > 0)) return {};
    impl_->prepare();
    const Vec2 end = origin + direction * (distance / len);
    FirstHit cb(layerMask);
    impl_->world.RayCast(&cb, {origin.x, origin.y}, {end.x, end.y});
    RaycastHit out;
    if (!cb.hit) return out;
    out.collider = cb.hit;
    // The fraction is of the whole ray: 0.4 of a distance of 5 is 2, whatever the length of
    // direction.
    out.distance = cb.fraction * distance;
    out.point = {cb.point.x, cb.point.y, cb.hit->transform().position().z};
    return out;
}

}  // namespace engine
