// What the animation step costs a frame: an animator posing a cat-sized rig with 20 tracks,
// holding a state and crossfading between two, and a plain Animation of the same size.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <nlohmann/json.hpp>

#include "engine/core/animation.h"
#include "engine/core/animation_animator.h"
#include "engine/core/animation_controller.h"
#include "engine/core/animation_system.h"
#include "engine/core/engine.h"

// Counts heap allocations, so the report shows that a frame makes none.
namespace {
// Times one animation step of 1/60 s on a small sprite hierarchy and counts the heap allocations
// it makes. Each benchmark builds its own Rig, which creates the objects and registers two clips,
// then adds one component to the root and hands the animation system to frames. That helper steps
// once before it reads the global count, so set-up stays out of the result.
std::atomic<long> gAllocations{0};
}
// Replaces the operator for the whole program, so allocations inside the engine count too.
// malloc(0) may return null, which would throw here, so zero asks for one byte.
void* operator new(std::size_t n) {
    ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// GCC cannot see that the replacement new above pairs with these.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using engine::json;

void frames(benchmark::State& state, engine::AnimationSystem& sys) {
    sys.animate(1.0f / 60);  // the first frame resolves targets
    const long before = gAllocations;
    for (auto _ : state) sys.animate(1.0f / 60);
    // kAvgIterations divides the total by the iterations: 50 allocations over 1000 frames show as
    // 0.05.
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(gAllocations - before),
                                                        benchmark::Counter::kAvgIterations);
}

// A parent must stand before its children, because Rig looks it up while building in this order.
const char* const kParts[] = {"Body", "Body/Head", "Body/Head/LidLeft", "Body/Head/LidRight", "Body/Tail"};

// 20 tracks over five parts: position, rotation, scale and alpha of each.
json rigClip(const std::string& name, float amount) {
    // Keys are time and value pairs: amount 0.2 gives 1, 1.2, 1, 0.8, 1, so the loop ends on the
    // value it starts with.
    json tracks = json::array();
    for (const char* part : kParts)
        for (const char* prop : {"position.y", "rotation.z", "scale.y", "alpha"})
            tracks.push_back({{"path", part},
                              {"property", prop},
                              {"interp", "smooth"},
                              {"keys", {{0, 1}, {0.25, 1 + amount}, {0.5, 1}, {0.75, 1 - amount}, {1, 1}}}});
    return {{"name", name}, {"length", 1}, {"wrap", "loop"}, {"tracks", tracks}};
}

struct Rig {
    // Must stay the first member: sys and root are initialised from it.
    engine::Engine e;
    engine::AnimationSystem& sys = *e.system<engine::AnimationSystem>();
    engine::GameObject& root = e.createObject("Macka");

    Rig() {
        for (const char* part : kParts) {
            std::string path(part);
            // "Body/Head/LidLeft" splits at index 9 into "Body/Head" and "LidLeft". "Body" has no
            // slash, and npos + 1 wraps to 0, which keeps the whole name.
            auto slash = path.rfind('/');
            engine::GameObject* parent = slash == std::string::npos
                ? &root
                : &root.transform().find(path.substr(0, slash))->gameObject();
            auto& o = e.createObject(path.substr(slash + 1), parent);
            e.addComponent<engine::SpriteRenderer>(o);
        }
        for (auto [name, amount] : {std::pair{"a", 0.2f}, std::pair{"b", 0.5f}})
            sys.addClip(name,
                        std::make_shared<const engine::AnimationClip>(
                            engine::AnimationClip::fromJson(rigClip(name, amount), name)));
    }
    engine::Animator& animator(float fade) {
        // The condition needs json::array, since a braced pair that starts with a string would
        // turn into an object.
        json c = {{"parameters", {{{"name", "B"}, {"type", "bool"}}, {{"name", "Jede"}, {"type", "float"}}}},
                  {"states", {{{"name", "A"}, {"clip", "a"}}, {{"name", "B"}, {"clip", "b"}}}},
                  {"transitions",
                   {{{"from", "A"},
                     {"to", "B"},
                     {"conditions", json::array({json::array({"B", "if"})})},
                     {"duration", fade}}}},
                  {"drivers", {{{"param", "Jede"}, {"path", "Body/Head"}, {"property", "scale.x"}}}}};
        auto& a = e.addComponent<engine::Animator>(root);
        a.setController(std::make_shared<const engine::AnimatorController>(engine::AnimatorController::fromJson(
            c, "bench.controller.json", [this](const std::string& p) { return sys.clip(p); })));
        return a;
    }
};

void BM_AnimatorHoldingAState(benchmark::State& state) {
    Rig rig;
    // Nothing sets B, so the transition is not taken and the fade of 0 plays no part.
    rig.animator(0);
    frames(state, rig.sys);
}
BENCHMARK(BM_AnimatorHoldingAState);

void BM_AnimatorCrossfading(benchmark::State& state) {
    Rig rig;
    auto& a = rig.animator(1e9f);  // a fade that never ends
    a.setBool("B", true);
    rig.sys.animate(1.0f / 60);
    // SkipWithError does not return; frames is still called, but its timed loop then runs no
    // iterations.
    if (!a.isInTransition()) state.SkipWithError("not in a crossfade");
    frames(state, rig.sys);
}
BENCHMARK(BM_AnimatorCrossfading);

void BM_AnimationPlayingAClip(benchmark::State& state) {
    Rig rig;
    auto& a = rig.e.addComponent<engine::Animation>(rig.root);
    a.addClip("a");
    a.play("a");
    frames(state, rig.sys);
}
BENCHMARK(BM_AnimationPlayingAClip);

}  // namespace

BENCHMARK_MAIN();
