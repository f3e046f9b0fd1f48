// The cost of one headless frame of the main scene, and of loading it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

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

// The first 0.4 s after the main scene loads, while its sounds not needed yet are made in the
// background (run it pinned to one core, `taskset -c 0`, to see what they take from the frames).
// A new process each time would be fairer; a fresh engine after the files are cached is close.
void FramesWhileSoundsAreMade(benchmark::State& state) {
    std::vector<double> ms;
    for (auto _ : state) {
        harness::TestGame g;
        g.scene("glavna");
        // Paced as the window paces itself: a frame is late by however long the thread waits to
        // get its core back after sleeping, plus its own work.
        auto due = std::chrono::steady_clock::now();
        for (int i = 0; i < 24; ++i) {
            due += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(due);
            g.engine().step(1.0 / 60);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - due).count());
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["frame_p50_ms"] = ms[ms.size() / 2];
    state.counters["frame_max_ms"] = ms.back();
}
BENCHMARK(FramesWhileSoundsAreMade)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
