// Cost of one fixed physics step (0.02 s) in an arcade-sized scene of about fifty bodies.
// Goal: well under 0.1 ms a step, and no heap allocation once the scene is running.
//   pile: 45 boxes and balls at rest on the ground, every contact held from step to step
//         (the physics step alone)
//   rain: the same bodies falling through five trigger zones with no ground, put back at the
//         top when they drop out, so trigger reports and moves by code happen every step
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/physics.h"

namespace {

std::atomic<long> allocations{0};

class Counter : public engine::Component {
public:
    int reports = 0;
    void onTriggerEnter(engine::Collider&) override { ++reports; }
    void onTriggerExit(engine::Collider&) override { ++reports; }
    void onCollisionEnter(const engine::Collision&) override { ++reports; }
};

struct Scene {
    engine::Engine e;
    engine::PhysicsWorld& world = *e.system<engine::PhysicsWorld>();
    std::vector<engine::Rigidbody2D*> bodies;

    engine::Collider& collider(engine::GameObject& o, engine::Collider::Shape s, engine::Vec2 size, bool trigger) {
        auto& c = e.addComponent<engine::Collider>(o);
        c.shape = s;
        c.size = size;
        c.radius = size.x * 0.5f;
        c.isTrigger = trigger;
        return c;
    }
    engine::GameObject& thing(const char* name, engine::Vec2 at) {
        auto& o = e.createObject(name);
        o.transform().setLocalPosition({at.x, at.y, 0});
        return o;
    }

    explicit Scene(bool rain) {
        int seed = 7;
        using S = engine::Collider::Shape;
        if (!rain) collider(thing("Zemlja", {0, -1}), S::Box, {20, 1}, false);
        collider(thing("Levo", {-5.5f, 5}), S::Box, {1, 14}, false);
        collider(thing("Desno", {5.5f, 5}), S::Box, {1, 14}, false);
        for (int i = 0; i < 5; ++i) collider(thing("Zona", {-4.0f + 2.0f * i, 6}), S::Box, {1.5f, 1.5f}, true);
        for (int i = 0; i < 45; ++i) {
            seed = (seed * 1103515245 + 12345) & 0x7fffffff;  // a spread that is the same every run
            const float jitter = rain ? 0.1f * static_cast<float>(seed % 7) : 0.0f;
            auto& o = thing("Telo", {-4.0f + 0.9f * (i % 10) + jitter, 0.5f + (rain ? 3.0f : 1.1f) * (i / 10)});
            bodies.push_back(&e.addComponent<engine::Rigidbody2D>(o));
            collider(o, i % 2 ? S::Circle : S::Box, {0.8f, 0.8f}, false);
            e.addComponent<Counter>(o);
        }
        // Let the pile settle and every pool inside Box2D reach its working size.
        for (int i = 0; i < 300; ++i) step(rain);
    }

    // Bodies that drop out go back to the sky, as the coins of a falling game do.
    void step(bool rain) {
        if (rain)
            for (engine::Rigidbody2D* rb : bodies) {
                const engine::Vec3 p = rb->transform().position();
                if (p.y > -2.0f) continue;
                rb->transform().setPosition({p.x, 14.0f, p.z});
                rb->setVelocity({0, -2});
            }
        world.fixedStep(0.02f);
    }
};

void report(benchmark::State& state, Scene& s, long allocationsBefore) {
    state.counters["bodies"] = s.world.bodyCount();
    state.counters["allocs/step"] = static_cast<double>(allocations.load() - allocationsBefore) /
        static_cast<double>(state.iterations());
}

void run(benchmark::State& state, bool rain) {
    Scene s(rain);
    const long before = allocations.load();
    for (auto _ : state) s.step(rain);
    report(state, s, before);
}

void pile(benchmark::State& state) { run(state, false); }
void rain(benchmark::State& state) { run(state, true); }

}  // namespace

BENCHMARK(pile)->Unit(benchmark::kMicrosecond);
BENCHMARK(rain)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

// Counts every allocation of the program, so a step that allocates shows up in its counter.
// GCC cannot see that these replace the global pair, hence the pragma.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
