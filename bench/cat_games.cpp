// The cost of a headless frame of cat-vs-dog and of cat-vs-spikes in the middle of a run: the
// tests' bots play each game past its tenth point, then every iteration is one frame of play
// (the bot's look and decision included, which is a small part of it). A run that ends is
// started again outside the timing.
#include <benchmark/benchmark.h>

#include "../tests/game/minigames/catvsdog/watch_out_bot.h"
#include "../tests/game/minigames/catvsspikes/spikes_bot.h"
#include "engine/store/store.h"

namespace {

constexpr int kSredina = 10;  // the run's middle: points before the timing starts

void otvoriWatchOut(harness::TestGame& g) {
    g.store().setString("jezik", "Engleski");
    g.store().setString("tutWatch", "aa");
    g.scene("watchOut");
    g.frames(2);
    g.pressAt({270, 600});
    g.release();
    g.frames(2);
    watch_out_test::WatchOutBot(g).igraj(60.0, kSredina);
}

void otvoriSpikes(harness::TestGame& g) {
    g.store().setString("jezik", "Engleski");
    g.scene("CatSpikes");
    g.frames(2);
}

template <bool kSaCrtanjem>
void WatchOutMidRunFrame(benchmark::State& state) {
    harness::TestGame g;
    otvoriWatchOut(g);
    auto bot = std::make_unique<watch_out_test::WatchOutBot>(g);
    engine::DrawList list;
    int ponovo = 0;
    for (auto _ : state) {
        bot->frame();
        if constexpr (kSaCrtanjem) {
            g.engine().buildDrawList(list);
            benchmark::DoNotOptimize(list.itemCount());
        }
        if (bot->kontrola() && bot->kontrola()->Kraj) {
            state.PauseTiming();
            otvoriWatchOut(g);
            bot = std::make_unique<watch_out_test::WatchOutBot>(g);
            ++ponovo;
            state.ResumeTiming();
        }
    }
    state.counters["restarts"] = ponovo;
    state.counters["draw_items"] = static_cast<double>(list.itemCount());
}
BENCHMARK_TEMPLATE(WatchOutMidRunFrame, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(WatchOutMidRunFrame, true)->Unit(benchmark::kMicrosecond);

template <bool kSaCrtanjem>
void SpikesMidRunFrame(benchmark::State& state) {
    harness::TestGame g;
    otvoriSpikes(g);
    auto bot = std::make_unique<spikes_test::SpikesBot>(g);
    bot->igraj(120.0, kSredina);
    engine::DrawList list;
    int ponovo = 0;
    for (auto _ : state) {
        bot->frame();
        if constexpr (kSaCrtanjem) {
            g.engine().buildDrawList(list);
            benchmark::DoNotOptimize(list.itemCount());
        }
        if (game::KontrolaRibe::KrajIgre) {
            state.PauseTiming();
            otvoriSpikes(g);
            bot = std::make_unique<spikes_test::SpikesBot>(g);
            bot->igraj(120.0, kSredina);
            ++ponovo;
            state.ResumeTiming();
        }
    }
    state.counters["restarts"] = ponovo;
    state.counters["draw_items"] = static_cast<double>(list.itemCount());
}
BENCHMARK_TEMPLATE(SpikesMidRunFrame, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(SpikesMidRunFrame, true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
