// The board games: the bot's move at each difficulty on the hardest boards it meets (the
// opening and a crowded middle game), and a headless frame of either scene mid-game.
#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/store/store.h"
#include "game/boardgames/mastermind/pocetni_mastermind.h"
#include "game/boardgames/tictactoe/pravila.h"
#include "harness/test_game.h"

namespace {

using namespace game::iksoks;

// Times the tic-tac-toe bot's move on fixed boards, and an engine step of two board game scenes
// that are first brought to mid-game by taps. The bot draws its chance from this source, whose
// generator starts from a fixed seed, so a run with the same calls repeats the same draws. Scene
// set-up comes before the timed loops.
class Izvor : public game::iksoks::Izvor {
public:
    int od0do99() override { return r.range(0, 100); }
    int jedanOd(int n) override { return r.range(0, n); }
    engine::Random r{7};
};

void BotMove(benchmark::State& state) {
    const int tezina = static_cast<int>(state.range(0));
    Izvor izvor;
    // -1 is an empty field, 0 and 1 the two sides; the boards hold none, three, four and five
    // marks.
    const Tabla pozicije[] = {
        {-1, -1, -1, -1, -1, -1, -1, -1, -1},
        {0, -1, -1, -1, 1, -1, -1, -1, 0},
        {0, 1, -1, -1, 0, -1, 1, -1, -1},
        {0, 1, 0, -1, 1, -1, -1, 0, -1},
    };
    std::size_t i = 0;
    for (auto _ : state) {
        // A fresh copy each time, so a move cannot carry over into the next round. The reported
        // time is a mean over the four boards.
        Tabla t = pozicije[i++ % 4];
        benchmark::DoNotOptimize(potezBota(t, tezina, izvor));
    }
}
BENCHMARK(BotMove)->DenseRange(1, 4)->Unit(benchmark::kNanosecond);

void MastermindFrame(benchmark::State& state) {
    harness::TestGame g;
    g.store().setString("jezik", "Engleski");
    g.store().setString("MasterPrvi", "aa");
    // A static flag, set with the stored strings before the scene loads so that its start-up finds
    // them.
    game::PocetniMastermind::IzMastermind = true;
    g.scene("7Mastermind");
    g.frames(3);
    for (int r = 0; r < 3; ++r) {  // three rows played, a fourth half full
        for (int b : {4, 4, 5, 5}) g.tap("Boja" + std::to_string(b));
        g.frames(1);
        g.tap("DugmeOK");
    }
    g.tap("Boja0");
    g.tap("Boja1");
    g.frames(10);
    for (auto _ : state) g.engine().step(1.0 / 60);
    state.counters["components"] = static_cast<double>(g.engine().allComponents().size());
}
BENCHMARK(MastermindFrame)->Unit(benchmark::kMicrosecond);

void IksOksFrame(benchmark::State& state) {
    harness::TestGame g;
    g.store().setString("jezik", "Engleski");
    g.scene("8IksOks");
    g.frames(3);
    g.tap("OKDugme");
    g.tap("Polje4");
    g.wait(0.6);
    // Lets more frames pass untimed after the tap on the field and the wait.
    g.frames(10);
    for (auto _ : state) g.engine().step(1.0 / 60);
    state.counters["components"] = static_cast<double>(g.engine().allComponents().size());
}
BENCHMARK(IksOksFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
