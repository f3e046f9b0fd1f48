// Killed at any moment, the game loses at most the last second of play and never its save.
//
// A child process plays the main scene on a store file in real time, the cat's belly being
// stroked so that the play need is written every two seconds, and writes the moment of each
// frame into the store. The test kills it with SIGKILL at random moments, opens the file as the
// next launch would, and checks that it opens without a word, holds the needs, and that the last
// moment it holds is at most a second (and a frame or two) before the kill. The same file is
// played on after each kill. MACA_KILL_SEED replays a run.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/store/store.h"
#include "game/frame/shared_flags.h"
#include "game/frame/store_keys.h"
#include "harness/test_game.h"

namespace {

using Clock = std::chrono::steady_clock;

long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

const char* const kNeeds[] = {"EnergijaSpavacaSoba", "EnergijaSobaIgra", "EnergijaSobaDress", "EnergijaKuhinja",
                              "EnergijaKupatilo"};

// The child: plays until it is killed. Says "ready" on `ready` once its first frame is written.
[[noreturn]] void play(const std::string& path, int ready) {
    harness::TestGameOptions o;
    o.storePath = path;
    harness::TestGame g(o);
    engine::Store& s = g.store();
    if (!s.hasKey("PrviPut")) {
        game::upisiKljuc(s, "PrviPut", "sad");
        for (const char* k : kNeeds) s.setInt(k, 50);
        s.setString("OstavljenDaSpava", "ne");
    }
    g.scene("glavna");
    game::KontrolaMackeFlags::SobaZaIgruiKadJeMazis = true;
    auto last = Clock::now();
    bool said = false;
    for (;;) {
        s.setString("kill.heartbeat", std::to_string(nowMs()));
        const auto t = Clock::now();
        g.host().frame(std::chrono::duration<double>(t - last).count());
        last = t;
        if (!said) {
            said = write(ready, "r", 1) == 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(16));  // the window's pace
    }
}

TEST(CrashSafety, AKillAtAnyMomentLosesAtMostASecondAndNeverTheSave) {
    constexpr int kKills = 8;
    constexpr long long kMostLostMs = 1000 + 250;  // the commit interval, and a slow frame or two
    const char* seedText = std::getenv("MACA_KILL_SEED");
    const unsigned seed = seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10))
                                   : static_cast<unsigned>(std::random_device{}());
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(1100, 2600);

    char pattern[] = "/tmp/maca-kill-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string path = std::string(pattern) + "/maca.db";
    long long worst = 0, total = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            play(path, pipeFds[1]);
        }
        close(pipeFds[1]);
        char c = 0;
        const bool started = read(pipeFds[0], &c, 1) == 1;
        close(pipeFds[0]);
        if (!started) {
            ::kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            FAIL() << "the game did not start";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        const long long killedAt = nowMs();
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        std::vector<std::string> warnings;
        engine::Store after(path, [&](const std::string& w) { warnings.push_back(w); });
        EXPECT_TRUE(after.persistent());
        EXPECT_TRUE(warnings.empty()) << "kill " << kill << ", seed " << seed << ": " << warnings.front();
        for (const char* k : kNeeds) {
            EXPECT_TRUE(after.hasKey(k)) << k;
            EXPECT_GE(after.getInt(k, -1), 0) << k;
            EXPECT_LE(after.getInt(k, 101), 100) << k;
        }
        const std::string beat = after.getString("kill.heartbeat");
        ASSERT_FALSE(beat.empty()) << "kill " << kill << ", seed " << seed;
        const long long lost = killedAt - std::stoll(beat);
        EXPECT_LE(lost, kMostLostMs) << "kill " << kill << ", seed " << seed;
        worst = std::max(worst, lost);
        total += lost;
    }
    std::printf("%d kills (seed %u): at most %lld ms of play lost, %lld ms on average\n", kKills, seed, worst,
                total / kKills);
    std::filesystem::remove_all(pattern);
}

}  // namespace
