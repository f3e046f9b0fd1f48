// The bathroom while the sponge scrubs the cat: a frame of scrubbing after a minute of it, when
// her foam is as thick as it gets, and a frame of rinsing that foam off.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/bathroom/kupatilo.h"
#include "game/frame/store_keys.h"
#include "harness/test_game.h"

namespace {

// The finger's path over her: a slow loop round her body and head, never quite the same twice.
engine::Vec2 naMacki(int frame) {
    const float t = static_cast<float>(frame) / 60.0f;
    const float x = 0.85f * std::sin(t * 2.1f) * std::cos(t * 0.37f);
    const float y = 0.05f + 1.6f * std::sin(t * 0.83f);
    return {270 + 96 * x, 480 + 96 * y};
}

struct Kupanje {
    harness::TestGame g;
    game::Kupatilo* kupatilo = nullptr;
    int frame = 0;

    explicit Kupanje(float razmak) {
        engine::Store& s = g.store();
        for (const char* k : {"EnergijaSpavacaSoba", "EnergijaSobaIgra", "EnergijaSobaDress", "EnergijaKuhinja"})
            s.setInt(k, 80);
        s.setInt("EnergijaKupatilo", 20);
        s.setString("OstavljenDaSpava", "ne");
        for (const char* k : {"StaroVremeSpavacaSoba", "StaroVremeSobaIgra", "StaroVremeSobaDress", "StaroVremeKuhinja",
                              "StaroVremeKupatilo"})
            game::upisiVreme(s, k, g.clock().now());
        g.scene("glavna");
        g.wait(0.5);
        g.tap("DugmeKupatilo");
        g.wait(0.2);
        kupatilo = g.find("KupatiloSoba")->getComponent<game::Kupatilo>();
        if (razmak >= 0) kupatilo->penaRazmak = razmak;
        g.press("Sundjer");
    }
    void scrub() { g.moveTo(naMacki(frame++)); }
};

void scrubFor(benchmark::State& state, float razmak) {
    Kupanje k(razmak);
    for (int i = 0; i < 60 * 60; ++i) k.scrub();  // a minute of scrubbing first
    for (auto _ : state) k.scrub();
    state.counters["foam_blobs"] = k.kupatilo->brojPena();
    state.counters["components"] = static_cast<double>(k.g.engine().allComponents().size());
}

// The room open and nothing in the hand: what the scrubbing frames below add to.
void BathroomFrameWithoutFoam(benchmark::State& state) {
    Kupanje k(-1);
    k.g.release();
    k.g.wait(1);
    for (auto _ : state) k.g.frames(1);
}
BENCHMARK(BathroomFrameWithoutFoam)->Unit(benchmark::kMicrosecond);

// As the room is set up: a blob that would land on an older one builds that one up instead.
void ScrubbingAfterAMinute(benchmark::State& state) { scrubFor(state, -1); }
BENCHMARK(ScrubbingAfterAMinute)->Unit(benchmark::kMicrosecond);

// Every frame's blob kept, however much they pile up: what the room would cost without that.
void ScrubbingAfterAMinuteEveryBlobKept(benchmark::State& state) { scrubFor(state, 0); }
BENCHMARK(ScrubbingAfterAMinuteEveryBlobKept)->Unit(benchmark::kMicrosecond);

// The shower over a minute's foam: the water meets every blob and her contact areas are aside.
void RinsingAMinutesFoam(benchmark::State& state) {
    Kupanje k(-1);
    for (int i = 0; i < 60 * 60; ++i) k.scrub();
    k.g.release();
    k.g.press("Tus");
    const int pocetak = k.kupatilo->brojPena();
    int f = 0;
    // Frame by frame as well: a mean hides the frames a player sees stutter.
    std::vector<double> us;
    us.reserve(600);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        k.g.moveTo(naMacki(f++));
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::vector<double> sorted = us;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double q) {
        return sorted[std::min(sorted.size() - 1,
                               static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5))];
    };
    state.counters["frame_p50_us"] = at(0.5);
    state.counters["frame_p99_us"] = at(0.99);
    state.counters["frame_max_us"] = sorted.back();
    state.counters["frames_over_200us"] = static_cast<double>(
        std::count_if(us.begin(), us.end(), [](double v) { return v > 200; }));
    state.counters["foam_blobs_before"] = pocetak;
    state.counters["foam_blobs_after"] = k.kupatilo->brojPena();
}
BENCHMARK(RinsingAMinutesFoam)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
