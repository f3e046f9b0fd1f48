// Switching the language: read the main table, fill the main scene's 75 texts with their scales,
// give them their font and shape them for Arabic. The settings button does this on a tap, so it
// has to fit well inside a frame (goal: under 5 ms).
//
// On the test tables by default; the shipped tables are measured too when they are there.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/store/store.h"
#include "game/localization/promena_jezika.h"
#include "game/localization/xml_parser.h"
#include "harness/test_game.h"

namespace {

const std::string kFixtures = std::string(MACA_SOURCE_ASSETS) + "/../tests/data/localization";

struct MainScene {
    explicit MainScene(const std::string& tables) : g(options()) {
        g.store().setString("jezik", "Engleski");
        g.scene("glavnaJezici");
        g.frames(1);
        parser = g.find("Loader")->getComponent<game::xmlParser>();
        g.engine().findIncludingInactive("Settings")->setActive(true);
        button = g.find("Settings")->getComponent<game::PromenaJezika>();
        g.engine().resources().setRoot(tables);
        g.engine().log().setLimit(1000);  // the missing tables of the test set log on every switch
    }
    static harness::TestGameOptions options() {
        harness::TestGameOptions o;
        o.assets = kFixtures;
        return o;
    }
    harness::TestGame g;
    game::xmlParser* parser = nullptr;
    game::PromenaJezika* button = nullptr;
};

// One language applied again and again; `cold` reads the file from disk each time.
void Switch(benchmark::State& state, const std::string& tables, const char* jezik, bool cold) {
    MainScene m(tables);
    m.g.store().setString("jezik", jezik);
    m.parser->PromeniJezik();
    for (auto _ : state) {
        if (cold) m.g.engine().resources().setRoot(tables);  // forgets the file texts it read
        m.parser->PromeniJezik();
        benchmark::DoNotOptimize(m.parser->Tekstovi[0]->text.data());
    }
}

// The settings button going round all nineteen: each step stores the language and reloads.
void ButtonCycle(benchmark::State& state, const std::string& tables) {
    MainScene m(tables);
    for (auto _ : state) m.button->SledeciJezik();
}

void registerAll(const char* set, const std::string& tables) {
    const std::string s = std::string("/") + set;
    for (const char* jezik : {"Engleski", "Arapski", "Tajlandski"}) {
        benchmark::RegisterBenchmark(("Switch/" + std::string(jezik) + s).c_str(), Switch, tables, jezik, false)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("SwitchFromDisk/" + std::string(jezik) + s).c_str(), Switch, tables, jezik, true)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark(("ButtonCycle" + s).c_str(), ButtonCycle, tables)->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
    registerAll("test_tables", kFixtures);
    if (std::filesystem::exists(std::string(MACA_SOURCE_ASSETS) + "/Lokalizacija/Arapski.xml"))
        registerAll("game_tables", MACA_SOURCE_ASSETS);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
