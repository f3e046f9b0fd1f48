// The arcade games: a headless frame of each in the middle of a run, the food-drop game at its
// fastest with every piece of both pools in the air, and loading a game from the mini-game list.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/animation.h"
#include "engine/core/physics.h"
#include "game/minigames/flappy/kontrola.h"
#include "game/minigames/fooddrop/food_drop.h"
#include "harness/test_game.h"

namespace {

void FlappyFrameMidRun(benchmark::State& state) {
    harness::TestGame g;
    g.scene("flappy");
    g.frames(2);
    g.tap("Ptica");
    auto* k = g.find("Kontrola")->getComponent<game::Kontrola>();
    // She flies level for ever: posts she touches end nothing, the gaps still score and the ring
    // of posts keeps moving ahead.
    k->Kraj = true;
    auto* body = g.find("Ptica")->getComponent<engine::Rigidbody2D>();
    body->setGravityScale(0);
    body->setVelocity({2, 0});
    g.wait(10);
    for (auto _ : state) g.engine().step(1.0 / 60);
    state.counters["points"] = k->Predjeni;
}
BENCHMARK(FlappyFrameMidRun)->Unit(benchmark::kMicrosecond);

struct FoodDropRun {
    harness::TestGame g;
    game::ImpactVocke* tlo = nullptr;
    FoodDropRun() {
        g.scene("foodDrop");
        g.frames(2);
        g.pressAt({270, 300});
        g.release();
        g.wait(3.2);
        tlo = g.find("Tlo")->getComponent<game::ImpactVocke>();
    }
};

void FoodDropFrameMidRun(benchmark::State& state) {
    FoodDropRun r;
    r.g.find("Majmun")->transform().setPosition({40, -2.95f, 0});  // every piece lands
    r.g.wait(15);
    for (auto _ : state) {
        r.tlo->PromasheneVocke = 0;  // the run never ends
        r.g.engine().step(1.0 / 60);
    }
}
BENCHMARK(FoodDropFrameMidRun)->Unit(benchmark::kMicrosecond);

void FoodDropFastestEveryPieceInTheAir(benchmark::State& state) {
    FoodDropRun r;
    engine::Engine& e = r.g.engine();
    auto* k = r.g.find("KontrolaGame")->getComponent<game::KontrolaVocke>();
    k->PocetnoVreme = e.time().realtimeSinceStartup() - 500;  // past 200 s: a piece every 0.35 s
    // Nothing is caught or lands, so every piece stays in the air, along its path again and again.
    for (const char* j : {"Usta", "Tlo"}) r.g.find(j)->getComponent<engine::Collider>()->setEnabled(false);
    std::vector<engine::GameObject*> pieces;
    for (const char* pool : {"/OkVocke", "/PokvareneVocke"})
        for (auto& c : e.findIncludingInactive(pool)->children()) pieces.push_back(c.get());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i]->transform().setParent(
            &e.findIncludingInactive(i < 10 ? "/Vocke/OkVocke2" : "/Vocke/PokvareneVocke2")->transform(), false);
        pieces[i]->setActive(true);
        r.g.frames(9);  // spread along their paths
    }
    std::vector<engine::Animation*> anims;
    for (auto* p : pieces) anims.push_back(p->getComponent<engine::Animation>());
    for (auto _ : state) {
        for (auto* a : anims)
            if (!a->isPlaying()) a->play(a->clipName());
        e.step(1.0 / 60);
    }
    int inAir = 0;
    for (auto* p : pieces) inAir += p->activeInHierarchy() ? 1 : 0;
    state.counters["pieces_in_the_air"] = inAir;
}
BENCHMARK(FoodDropFastestEveryPieceInTheAir)->Unit(benchmark::kMicrosecond);

// From a tap on its button in the list to the game's first frame (files and sounds cached, as
// in a running game that has shown the scene before).
void LoadGameFromHub(benchmark::State& state) {
    const char* scena = state.range(0) == 0 ? "flappy" : "foodDrop";
    harness::TestGame g;
    g.scene(scena);
    for (auto _ : state) {
        state.PauseTiming();
        g.scene("glavna");
        g.frames(1);
        state.ResumeTiming();
        g.scene(scena);
        g.frames(1);
    }
    state.SetLabel(scena);
}
BENCHMARK(LoadGameFromHub)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first time in a run: every file read and every sound of the game rendered.
void LoadGameCold(benchmark::State& state) {
    const char* scena = state.range(0) == 0 ? "flappy" : "foodDrop";
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<harness::TestGame>();
        g->scene("glavna");
        state.ResumeTiming();
        g->scene(scena);
        g->frames(1);
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
    state.SetLabel(scena);
}
BENCHMARK(LoadGameCold)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
