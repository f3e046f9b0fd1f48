#pragma once
// Which colliders touch, and the enter / exit reports that go to their components.
//
// Box2D reports contacts between fixtures; components hear about colliders. A pair of colliders
// counts its touching fixture contacts, and only a change of "touching at all" seen after a
// step becomes a report. So fixtures rebuilt for a new scale, or a body whose type changes,
// lose and regain their contacts inside one step and nobody hears a thing.
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/physics_parts.h"

namespace engine::physics {

class ContactBook : public b2ContactListener {
public:
    ContactBook();

    // Box2D calls these while it steps, and when fixtures or bodies go.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // After the step: turns changed pairs into reports and hands them to components.
    void deliver();
    // The collider goes: its pairs end without exit reports and queued reports are dropped.
    void forget(const ColliderEntry& e);
    // A scene goes: reports not yet handed out are dropped.
    void dropReports();

private:
    struct Pair {
        ColliderEntry* a = nullptr;  // a->serial < b->serial
        ColliderEntry* b = nullptr;
        int touching = 0;       // fixture contacts touching now
        bool reported = false;  // enter sent, exit not yet
        bool changed = false;
        bool trigger = false;
        Vec2 point{}, normal{};   // normal from a towards b
        Vec2 relativeVelocity{};  // b's velocity less a's, at the point
    };
    struct Report {
        bool enter = true;
        bool trigger = false;
        Collider* a = nullptr;  // null once either collider is gone
        Collider* b = nullptr;
        const ColliderEntry* ea = nullptr;
        const ColliderEntry* eb = nullptr;
        Vec2 point{}, normal{}, relativeVelocity{};
    };

    Pair* find(const ColliderEntry* a, const ColliderEntry* b);
    void collect();
    void deliverSide(std::size_t report, bool sideA);
    bool live(std::size_t report) const { return report < reports_.size() && reports_[report].a && reports_[report].b; }

    std::vector<Pair> pairs_;
    std::vector<Report> reports_;
    bool anyChanged_ = false;
};

}  // namespace engine::physics
