// The jump game: a headless frame while the bot climbs, and ten minutes of climbing, after
// which the scene holds as many objects as after the first minute (the holders lend and take
// back, nothing is made) and a frame costs what it did.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "../tests/game/jump/jump_bot.h"
#include "engine/core/physics.h"
#include "game/minigames/jump/pudla.h"
#include "harness/test_game.h"

namespace {

struct Brojke {
    int objekata = 0, aktivnih = 0, komponenti = 0, tela = 0;
};

void prebroj(const engine::GameObject& o, Brojke& b) {
    ++b.objekata;
    b.aktivnih += o.activeInHierarchy() ? 1 : 0;
    for (const auto& c : o.children()) prebroj(*c, b);
}

Brojke brojke(harness::TestGame& g) {
    Brojke b;
    for (const auto& r : g.engine().roots()) prebroj(*r, b);
    b.komponenti = static_cast<int>(g.engine().allComponents().size());
    if (auto* w = g.engine().system<engine::PhysicsWorld>()) b.tela = w->bodyCount();
    return b;
}

long rssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// A run the bot plays; when she falls the scene starts again, as a player would press restart.
struct Igra {
    harness::TestGame g;
    jump_bot::Bot* bot = nullptr;
    std::unique_ptr<jump_bot::Bot> vlasnik;
    explicit Igra(uint64_t seed) {
        g.launch();
        g.store().setString("Tutorijal", "aaa");
        g.engine().random().seed(seed);
        pocni();
    }
    void pocni() {
        g.scene("jump");
        g.frames(1);
        vlasnik = std::make_unique<jump_bot::Bot>(g);
        bot = vlasnik.get();
    }
    void frame() {
        if (game::Pudla::Mrtav) pocni();
        bot->frame();
    }
};

void JumpFrameWhileClimbing(benchmark::State& state) {
    Igra igra(2024);
    for (int i = 0; i < 60 * 20; ++i) igra.frame();
    for (auto _ : state) igra.frame();
    const Brojke b = brojke(igra.g);
    state.counters["objects"] = b.objekata;
    state.counters["active"] = b.aktivnih;
}
BENCHMARK(JumpFrameWhileClimbing)->Unit(benchmark::kMicrosecond);

// Ten minutes of game time; the counters compare the tenth minute with the first.
void JumpTenMinuteSoak(benchmark::State& state) {
    for (auto _ : state) {
        Igra igra(77);
        Brojke posleMinuta;
        double prviMinut = 0, deseti = 0;
        long rssPosleMinuta = 0;
        int padova = 0;
        bool bioMrtav = false;
        for (int minut = 0; minut < 10; ++minut) {
            const auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < 60 * 60; ++i) {
                igra.frame();
                if (game::Pudla::Mrtav && !bioMrtav) ++padova;
                bioMrtav = game::Pudla::Mrtav;
            }
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() /
                3600;
            if (minut == 0) {
                posleMinuta = brojke(igra.g);
                prviMinut = ms;
                rssPosleMinuta = rssKb();
            }
            if (minut == 9) deseti = ms;
        }
        const Brojke kraj = brojke(igra.g);
        state.counters["objects_1min"] = posleMinuta.objekata;
        state.counters["objects_10min"] = kraj.objekata;
        state.counters["components_1min"] = posleMinuta.komponenti;
        state.counters["components_10min"] = kraj.komponenti;
        state.counters["bodies_1min"] = posleMinuta.tela;
        state.counters["bodies_10min"] = kraj.tela;
        state.counters["frame_ms_1st_min"] = prviMinut;
        state.counters["frame_ms_10th_min"] = deseti;
        state.counters["rss_kb_1min"] = static_cast<double>(rssPosleMinuta);
        state.counters["rss_kb_10min"] = static_cast<double>(rssKb());
        state.counters["restarts"] = padova;
    }
}
BENCHMARK(JumpTenMinuteSoak)->Unit(benchmark::kSecond)->Iterations(1);

// One endless run: the bot is lifted back up whenever it would fall, so the height keeps
// growing and the generator keeps laying the hardest sections.
void JumpTenMinutesOneRun(benchmark::State& state) {
    for (auto _ : state) {
        Igra igra(99);
        Brojke posleMinuta;
        double najgori = 0;
        for (int minut = 0; minut < 10; ++minut) {
            for (int i = 0; i < 60 * 60; ++i) {
                auto* p = igra.g.find("kobeGlavni")->getComponent<game::Pudla>();
                if (game::Pudla::Mrtav) p->Ozivi();
                const auto t0 = std::chrono::steady_clock::now();
                igra.bot->frame();
                najgori = std::max(
                    najgori, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            }
            if (minut == 0) posleMinuta = brojke(igra.g);
        }
        const Brojke kraj = brojke(igra.g);
        state.counters["height"] = igra.g.find("kobeGlavni")->getComponent<game::Pudla>()->maxVisina;
        state.counters["objects_1min"] = posleMinuta.objekata;
        state.counters["objects_10min"] = kraj.objekata;
        state.counters["active_1min"] = posleMinuta.aktivnih;
        state.counters["active_10min"] = kraj.aktivnih;
        state.counters["worst_frame_ms"] = najgori;
    }
}
BENCHMARK(JumpTenMinutesOneRun)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
