// The cost of one headless frame of the main scene, and of loading it.
#include <benchmark/benchmark.h>

#include "harness/test_game.h"

namespace {

void MainSceneFrame(benchmark::State& state) {
    harness::TestGame g;
    g.scene("glavna");
    g.frames(10);
    for (auto _ : state) g.engine().step(1.0 / 60);
    state.counters["objects_components"] = static_cast<double>(g.engine().allComponents().size());
}
BENCHMARK(MainSceneFrame)->Unit(benchmark::kMicrosecond);

void MainSceneFrameWithDrawList(benchmark::State& state) {
    harness::TestGame g;
    g.scene("glavna");
    g.frames(10);
    engine::DrawList list;
    for (auto _ : state) {
        g.engine().step(1.0 / 60);
        g.engine().buildDrawList(list);
        benchmark::DoNotOptimize(list.itemCount());
    }
    state.counters["draw_items"] = static_cast<double>(list.itemCount());
}
BENCHMARK(MainSceneFrameWithDrawList)->Unit(benchmark::kMicrosecond);

void LoadMainScene(benchmark::State& state) {
    harness::TestGame g;
    g.scene("glavna");  // sounds and files are cached after the first load, as in a running game
    for (auto _ : state) {
        g.scene("glavna");
        g.frames(1);
    }
}
BENCHMARK(LoadMainScene)->Unit(benchmark::kMillisecond);

void LoadMainSceneCold(benchmark::State& state) {
    for (auto _ : state) {
        harness::TestGame g;  // a new engine: every file read and every sound rendered again
        g.scene("glavna");
        g.frames(1);
    }
}
BENCHMARK(LoadMainSceneCold)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
