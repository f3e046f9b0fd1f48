// The needs: their start-up, and an hour of the main scene running headless (time and memory).
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <unistd.h>

#include "engine/store/store.h"
#include "game/frame/store_keys.h"
#include "game/needs/kontrola_energija.h"
#include "harness/test_game.h"

namespace {

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void saveLevels(harness::TestGame& g) {
    engine::Store& s = g.store();
    for (const char* k :
         {"EnergijaSpavacaSoba", "EnergijaSobaIgra", "EnergijaSobaDress", "EnergijaKuhinja", "EnergijaKupatilo"})
        s.setInt(k, 70);
    s.setString("OstavljenDaSpava", "ne");
    for (const char* k : {"StaroVremeSpavacaSoba", "StaroVremeSobaIgra", "StaroVremeSobaDress", "StaroVremeKuhinja",
                          "StaroVremeKupatilo"})
        game::upisiVreme(s, k, g.clock().now() - 90LL * 60 * 1000000);  // left an hour and a half ago
}

// Load the five levels, apply the time away and store them: what the needs do as the scene starts.
void NeedsStartUp(benchmark::State& state) {
    harness::TestGame g;
    saveLevels(g);
    g.scene("glavna");
    g.frames(1);
    auto* needs = g.find("Dugmici")->getComponent<game::KontrolaEnergija>();
    for (auto _ : state) {
        state.PauseTiming();
        saveLevels(g);
        state.ResumeTiming();
        needs->awake();
        needs->start();
        state.PauseTiming();
        needs->stopRoutine("Latches");
        state.ResumeTiming();
    }
}
BENCHMARK(NeedsStartUp)->Unit(benchmark::kMicrosecond);

// One hour of game time at 60 frames a second, with the store ticking and committing.
void HourOfMainScene(benchmark::State& state) {
    for (auto _ : state) {
        harness::TestGameOptions o;
        o.storePath = "/tmp/maca-bench-hour.db";
        harness::TestGame g(o);
        saveLevels(g);
        g.scene("glavna");
        g.wait(60);
        const long afterMinute = residentKb();
        const auto t0 = std::chrono::steady_clock::now();
        g.wait(59 * 60);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.counters["rss_kb_minute1"] = static_cast<double>(afterMinute);
        state.counters["rss_kb_minute60"] = static_cast<double>(residentKb());
        state.counters["last59min_s"] = seconds;
        state.counters["food_after_hour"] = g.store().getInt("EnergijaKuhinja");
    }
}
BENCHMARK(HourOfMainScene)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
