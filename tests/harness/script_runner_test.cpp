// The script language: its commands, its error messages and what still works after a quit.
#include <gtest/gtest.h>

#include <sstream>

#include "harness/script_runner.h"
#include "engine/core/audio_system.h"
#include "harness/test_game.h"

namespace {

// One game, one output buffer and one runner that live through a whole test, so a second call
// continues with the store and app the first left behind. The runner is declared last because its
// initialiser uses the two members above it. Each call passes the same script name and counts
// lines from 1 again, which is why errors read t.maca:N within the latest text only.
struct ScriptRun {
    harness::TestGame game;
    std::ostringstream out;
    harness::ScriptRunner runner{game, game.clock(), out};
    bool operator()(const std::string& text) { return runner.runText(text, "t.maca"); }
};

TEST(ScriptWords, QuotesGroupAndHashEndsTheLine) {
    std::string err;
    auto w = harness::ScriptRunner::split(R"(store text jezik "Srpski latinica"  # a comment)", &err);
    EXPECT_EQ(w, (std::vector<std::string>{"store", "text", "jezik", "Srpski latinica"}));
    // The quote is never closed, so split has to report through err; the words it returns are not
    // looked at.
    harness::ScriptRunner::split(R"(expect text X == "open)", &err);
    EXPECT_FALSE(err.empty());
}

TEST(Script, StoreClockAndExpectationsWork) {
    ScriptRun run;
    EXPECT_TRUE(run(R"(
        store int EnergijaKuhinja 35
        store float brzina 1.5
        store text jezik "Engleski"
        expect store EnergijaKuhinja == 35
        expect store EnergijaKuhinja < 36
        expect store brzina >= 1.5
        expect store jezik == "Engleski"
        expect store nema missing
        store delete jezik
        expect store jezik missing
        clock 2026-12-22T10:00
        clock +14m
        print store EnergijaKuhinja
    )")) << run.runner.error();
    // The exact match also shows that the store, expect and clock commands before it print
    // nothing.
    EXPECT_EQ(run.out.str(), "EnergijaKuhinja = 35 (int)\n");
}

// A script that must fail, and a piece of the error it must give. The piece is searched for as a
// substring, so it can leave out the position or the rest of the message.
struct BadLine {
    const char* script;
    const char* says;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in BadLine's namespace.
// Without it a failing case would be shown as raw bytes instead of its script.
void PrintTo(const BadLine& p, std::ostream* os) { *os << p.script; }

class ScriptErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptErrors, StopWithTheLineWhatWasExpectedAndWhatWasThere) {
    ScriptRun run;
    EXPECT_FALSE(run(GetParam().script));
    EXPECT_NE(run.runner.error().find(GetParam().says), std::string::npos) << run.runner.error();
}

// Cases that need a running game launch it first, which shifts the reported line: in "launch\ntap
// Nobody" the tap is t.maca:2. "tap DugmeKuhinja" leaves the launch out on purpose, to get the
// error about the app.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptErrors,
    ::testing::Values(BadLine{"store int a 1\nexpect store a == 2",
                              "t.maca:2: expected store a == 2, but it is 1 (int)"},
                      BadLine{"dance", "t.maca:1: unknown command \"dance\""},
                      BadLine{"tap DugmeKuhinja", "needs a running app"},
                      BadLine{"clock yesterday", "not a local time"}, BadLine{"store int a x", "is not an integer"},
                      BadLine{"launch\ntap Nobody", "t.maca:2: tap: no active object \"Nobody\""},
                      BadLine{"launch\nexpect log \"never written\"", "expected a log line containing"},
                      BadLine{"launch\nexpect flag KontrolaMacke.GladnaMacka == true", "but it is false"},
                      BadLine{"scene nowhere", "scene failed to load: scenes/nowhere.json"},
                      BadLine{"launch\nwait 4\nsend ZvuciSve PustiZvukk 1",
                              "t.maca:3: send: no component of \"ZvuciSve\" answers \"PustiZvukk\""}));

// A message sent from the game's own code that nobody answers stops the run at the command
// that led to it, naming the receiver, the operation and the line of code that sent it.
TEST(Script, AMessageTheGameSendsToNobodyStopsTheRun) {
    ScriptRun run;
    ASSERT_TRUE(run("launch\nwait 4\nexpect scene glavna")) << run.runner.error();
    // Between two commands, code sends the sound service an operation it does not have.
    engine::GameObject* zvuci = run.game.engine().find("ZvuciSve");
    ASSERT_TRUE(zvuci);
    zvuci->sendMessage("NemaTakveOperacije");
    EXPECT_FALSE(run("wait 0.1"));
    EXPECT_NE(run.runner.error().find("t.maca:1: message \"NemaTakveOperacije\" to /ZvuciSve: no component answers it "
                                      "(sent from tests/harness/script_runner_test.cpp:"),
              std::string::npos)
        << run.runner.error();
}

TEST(Script, AfterTheAppQuitsOnlyTheClockTheStoreAndLaunchWork) {
    ScriptRun run;
    EXPECT_TRUE(run("launch\nwait 0.1\nclose\nstore int x 1\nexpect store x == 1\nclock +2h\nprint store x"))
        << run.runner.error();
    // The same runner launches again after the close above, then fails at the tap. The wording
    // differs from the "needs a running app" given when nothing was ever launched.
    EXPECT_FALSE(run("launch\nclose\ntap DugmeKuhinja"));
    EXPECT_NE(run.runner.error().find("the app has quit"), std::string::npos);
    EXPECT_TRUE(run("launch\nclose\nlaunch\nwait 0.1\nexpect scene glavna")) << run.runner.error();
}

TEST(Script, LaunchResetsSharedFlagsButKeepsTheStore) {
    ScriptRun run;
    EXPECT_TRUE(run("launch\nstore int kept 4")) << run.runner.error();
    // Set directly on the engine left running by the first script, so the flag is true just before
    // the second launch has to clear it.
    run.game.engine().flags().set("KontrolaMacke.GladnaMacka", true);
    EXPECT_TRUE(run("launch\nexpect flag KontrolaMacke.GladnaMacka == false\nexpect store kept == 4"))
        << run.runner.error();
}

}  // namespace

namespace {

TEST(Script, MicFeedsTheFileToTheMicrophone) {
    ScriptRun run;
    ASSERT_TRUE(run(std::string("scene glavna\nmic ") + MACA_SOURCE_ASSETS + "/../tests/e2e/data/hello.wav"))
        << run.runner.error();
    auto& mic = run.game.engine().system<engine::AudioSystem>()->microphone();
    auto clip = mic.start("", false, 2, 8000);
    ASSERT_TRUE(clip);
    // One second at 8000 samples a second puts the position near 8000; the 200 allowed either way
    // are 25 ms.
    run.game.wait(1.0);
    // 0.5 s of sound then silence: the recording holds the file's samples, then zeros.
    EXPECT_NEAR(mic.getPosition(""), 8000, 200);
    // The first 4000 samples are the half second of sound. The peak is taken because single
    // samples of a loud wave can lie near zero.
    float loud = 0;
    for (int i = 0; i < 4000; ++i) loud = std::max(loud, std::abs(clip->samples[static_cast<std::size_t>(i)]));
    EXPECT_GT(loud, 0.3f);
    EXPECT_FALSE(run("mic /no/such/file.wav"));
    EXPECT_NE(run.runner.error().find("mic: "), std::string::npos);
}

}  // namespace
