// Two launches in one process: whatever the first one played and left behind, the second starts
// as a new process would. It is compared with a game that really is new, given the same store
// and the same clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "engine/core/audio_system.h"
#include "game/idle/check_touch.h"
#include "game/minigames/catvsspikes/kontrola_ribe.h"
#include "game/minigames/catvsspikes/prepreke_levo_desno.h"
#include "game/minigames/catvsspikes/spikes_bot.h"
#include "game/services/android_tool.h"
#include "game/services/nagradni_snimak.h"
#include "game/services/reklame.h"
#include "harness/test_game.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
    std::map<std::string, std::string> flags;
    std::string scene;
    std::vector<std::string> log;
    double time = 0, realTime = 0;
    float timeScale = 0;
    int64_t frames = 0;
    int randomDraw = 0;
    bool chestPanel = false;
    std::string instances;  // each class's instance pointer: none, or a component of this launch
    bool operator==(const Picture&) const = default;
};

std::string text(const engine::SharedFlags::Value& v) {
    return std::visit(
        [](auto& x) {
            std::ostringstream s;
            s << x;
            return s.str();
        },
        v);
}

// "-" for a null pointer, "+" for one of this launch's components, "stale" for anything else.
std::string instance(harness::TestGame& g, const engine::Component* c) {
    if (!c) return "-";
    for (const engine::Component* live : g.engine().allComponents())
        if (live == c) return "+";
    return "stale";
}

Picture picture(harness::TestGame& g) {
    Picture p;
    for (auto& n : g.engine().flags().names()) p.flags[n] = text(*g.engine().flags().get(n));
    p.scene = g.engine().scene().name;
    p.log = g.engine().log().sinceMark();
    p.time = g.engine().time().time;
    p.realTime = g.engine().time().unscaledTime;
    p.timeScale = g.engine().time().timeScale;
    p.frames = g.engine().time().frameCount;
    p.randomDraw = g.engine().random().range(0, 1000000);
    p.chestPanel = game::CheckTouch::Instance != nullptr;
    p.instances = instance(g, game::CheckTouch::Instance) + " " + instance(g, game::AndroidTool::_single) + " " +
        instance(g, game::NagradniSnimak::Instanca) + " " + instance(g, game::AdMobNativeAd::_instanca);
    return p;
}

void dirtyEveryFlag(harness::TestGame& g) {
    engine::SharedFlags& f = g.engine().flags();
    for (auto& n : f.names()) {
        auto v = *f.initial(n);
        if (auto* b = std::get_if<bool>(&v)) f.set(n, !*b);
        else if (auto* i = std::get_if<int>(&v)) f.set(n, *i + 7);
        else if (auto* x = std::get_if<float>(&v)) f.set(n, *x + 7);
        else f.set(n, std::string("left over"));
    }
}

// Everything a launch reaches, and every class-wide value set away from where it starts.
void playAndDirtyEverything(harness::TestGame& g) {
    g.launch();
    g.wait(6);
    ASSERT_EQ(g.engine().scene().name, "glavna");
    ASSERT_TRUE(g.tap("DugmeKuhinja"));
    g.wait(1);
    game::CheckTouch::Show(g.engine(), false);
    g.wait(0.5);
    ASSERT_TRUE(game::CheckTouch::Instance);
    dirtyEveryFlag(g);
    g.engine().time().timeScale = 0;  // as a pause screen leaves it
    g.host().close();
}

// The first launch ends in the middle of a mini-game: through the list into cat-vs-spikes, a
// few bounces (each wall draws its spikes), the pause screen, and the window closed there.
void playIntoAMiniGame(harness::TestGame& g) {
    g.launch();
    g.wait(6);
    ASSERT_EQ(g.engine().scene().name, "glavna");
    ASSERT_TRUE(g.tap("MoreGamesDugme"));
    g.wait(0.6);
    ASSERT_TRUE(g.swipe("3Igra", {0, 400}, 0.6));
    g.wait(0.3);
    ASSERT_TRUE(g.tap("5Igra"));
    g.wait(0.5);
    ASSERT_EQ(g.engine().scene().name, "CatSpikes");
    spikes_test::SpikesBot bot(g);
    ASSERT_GE(bot.igraj(10.0, 3), 3);
    using P = game::PreprekeLevoDesno;
    ASSERT_NE(P::nizindekasaDesno, P::Niz{}) << "the walls have drawn their orders";
    ASSERT_NE(P::nizindekasaLevo, P::Niz{});
    g.back();
    ASSERT_EQ(g.engine().time().timeScale, 0);
    g.host().close();
}

void expectSecondLaunchAsNew(void (*firstLaunch)(harness::TestGame&)) {
    const fs::path dir = fs::temp_directory_path() / ("maca-two-launches-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string first = (dir / "first.db").string(), copy = (dir / "copy.db").string();

    harness::TestGameOptions o;
    o.storePath = first;
    harness::TestGame g(o);
    firstLaunch(g);
    if (::testing::Test::HasFatalFailure()) return;
    for (const char* part : {"", "-wal", "-shm"})
        if (fs::exists(first + part)) fs::copy_file(first + part, copy + part, fs::copy_options::overwrite_existing);

    const int64_t launchedAt = g.clock().now();
    g.launch();
    g.wait(6);
    const Picture again = picture(g);

    o.storePath = copy;
    harness::TestGame fresh(o);
    fresh.clock().set(launchedAt);
    fresh.launch();
    fresh.wait(6);
    const Picture anew = picture(fresh);

    EXPECT_EQ(again.flags, anew.flags);
    EXPECT_EQ(again.scene, anew.scene);
    EXPECT_EQ(again.log, anew.log);
    EXPECT_EQ(again.time, anew.time);
    EXPECT_EQ(again.realTime, anew.realTime);
    EXPECT_EQ(again.timeScale, anew.timeScale);
    EXPECT_EQ(again.frames, anew.frames);
    EXPECT_EQ(again.randomDraw, anew.randomDraw);
    EXPECT_EQ(again.chestPanel, anew.chestPanel);
    EXPECT_EQ(again.instances, anew.instances);
    fs::remove_all(dir);
}

TEST(TwoLaunches, TheSecondStartsAsANewProcessWould) { expectSecondLaunchAsNew(playAndDirtyEverything); }

TEST(TwoLaunches, AMiniGameLeftMidRunLeavesNothingToTheNext) { expectSecondLaunchAsNew(playIntoAMiniGame); }

}  // namespace
