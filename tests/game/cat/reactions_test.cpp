// Reactions asked for by name, the timed return to idle, and a cat who will not play.
#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cat_fixture.h"
#include "game/frame/kodovi.h"

namespace {

using cat_test::CatFixture;
using cat_test::Needs;

// One row of the table: a code to send, and what she should show and sound at set moments after
// it. A row whose value and settled differ, such as {7, 7, 42}, is a code that passes on to
// another by itself before 0.9 s.
struct Premium {
    int code;
    int value;       // MackaAnimacija a moment later
    int settled;     // and 0.9 s later
    int sound;       // -1: none
    double soundAt;  // seconds after the call
    // False opens the scene with the food need at 5 instead of 80, which is what makes her refuse
    // to play.
    bool willing = true;
};
// GoogleTest finds this by the argument's type and prints it for a failing row in place of the raw
// bytes of the struct.
void PrintTo(const Premium& p, std::ostream* os) { *os << "code " << p.code; }

class PremiumAnimacije : public CatFixture, public ::testing::TestWithParam<Premium> {};

TEST_P(PremiumAnimacije, SetTheCodeAndPlayTheSound) {
    const Premium& c = GetParam();
    open(c.willing ? Needs{} : Needs{80, 5, 80});
    g.engine().send("KontrolaMacke", "PremiumAnimacije", c.code);
    // Read straight after the call, before a frame runs, so the moments below are counted from the
    // call itself.
    const double sentAt = now();
    EXPECT_TRUE(g.logged("**************** " + std::to_string(c.code)));
    // The silence before a sound can be checked only where the sound has a delay; at 0 there is no
    // earlier moment. For code 6 (0.3 s) the sound must be silent at 0.26 s and playing at 0.34 s.
    if (c.sound >= 0 && c.soundAt > 0.05) {
        upTo(sentAt + c.soundAt - 0.04);
        EXPECT_FALSE(playing(c.sound));
    }
    if (c.sound >= 0) {
        upTo(sentAt + c.soundAt + 0.04);
        EXPECT_TRUE(playing(c.sound));
    }
    // upTo never goes back. After a late sound this returns at once, so code 14, whose sound is
    // due at 0.8 s, is read at about 0.84 s. Rows with no sound are read at 0.05 s, which is how 7
    // is seen before it becomes 42.
    upTo(sentAt + 0.05);
    EXPECT_EQ(code(), c.value);
    upTo(sentAt + 0.9);
    EXPECT_EQ(code(), c.settled);
}

// Code 99 has no reaction and must leave her at idle, 1. For a cat who will not play, 31 to 34 all
// expect the same result as code 13: value 13 with sound 22 at 0.4 s.
INSTANTIATE_TEST_SUITE_P(Dispatcher, PremiumAnimacije,
                         ::testing::Values(Premium{1, 1, 1, -1, 0}, Premium{5, 5, 5, -1, 0}, Premium{8, 8, 8, -1, 0},
                                           Premium{18, 18, 18, -1, 0}, Premium{6, 6, 6, 13, 0.3},
                                           Premium{7, 7, 42, -1, 0}, Premium{42, 42, 42, -1, 0},
                                           Premium{13, 13, 13, 22, 0.4}, Premium{14, 14, 14, 15, 0.8},
                                           Premium{15, 15, 15, 16, 0.3}, Premium{16, 16, 16, -1, 0},
                                           Premium{17, 17, 17, 30, 0}, Premium{31, 31, 31, -1, 0},
                                           Premium{32, 32, 32, 4, 0}, Premium{33, 33, 33, 21, 0},
                                           Premium{34, 34, 34, 5, 0}, Premium{99, 1, 1, -1, 0},
                                           // A cat who will not play refuses the games and gifts.
                                           Premium{31, 13, 13, 22, 0.4, false}, Premium{32, 13, 13, 22, 0.4, false},
                                           Premium{33, 13, 13, 22, 0.4, false}, Premium{34, 13, 13, 22, 0.4, false},
                                           // What she does of herself or for the rooms needs no mood.
                                           Premium{5, 5, 5, -1, 0, false}, Premium{6, 6, 6, 13, 0.3, false},
                                           Premium{14, 14, 14, 15, 0.8, false}, Premium{17, 17, 17, 30, 0, false}),
                         [](const auto& info) {
                             // Test names must be unique within the suite and hold only letters,
                             // digits and underscores. Code 31 has two rows, so the suffix keeps
                             // Code31 and Code31NotWilling apart.
                             return "Code" + std::to_string(info.param.code) + (info.param.willing ? "" : "NotWilling");
                         });

class Reactions : public CatFixture, public ::testing::Test {};

// Sends codes outside the answered list one by one to the same cat. Each must leave her idle and
// silent, so one that did react would also spoil the checks of those after it.
TEST_F(Reactions, ACodeSheIsNotAskedForByNameLeavesHerAsSheIs) {
    open();
    // Codes with an effect of their own, skipped below. 161 is among them because it ends a
    // stroke.
    const std::vector<int> answered = {1, 5, 6, 7, 8, 13, 14, 15, 16, 17, 18, 31, 32, 33, 34, 42, 161};
    std::vector<int> codes;
    // Runs from below the first index of the durations to two places past the last, so codes
    // without a duration are tried on both sides.
    for (int c = -1; c <= static_cast<int>(cat->DuzineAnimacije.size()) + 1; ++c) codes.push_back(c);
    for (const auto& r : game::kReakcije) codes.push_back(r.kod);
    // The two neighbours of 161 and one far out of range. A code listed twice does no harm, as
    // each pass compares with the state just before it.
    codes.insert(codes.end(), {160, 162, 1000});
    for (int c : codes) {
        if (std::find(answered.begin(), answered.end(), c) != answered.end()) continue;
        // Taken anew for each code, so the comparison shows whether this call moved the counter.
        const int played = cat->brojac;
        cat->PremiumAnimacije(c);
        g.frames(2);
        EXPECT_EQ(code(), 1) << "code " << c;
        EXPECT_EQ(cat->brojac, played) << "code " << c;
        EXPECT_FALSE(cat->isRoutineRunning("Cekaj")) << "code " << c;
        for (std::size_t i = 0; i < zvuci->Zvuci.size(); ++i)
            EXPECT_FALSE(playing(static_cast<int>(i))) << "code " << c;
    }
}

TEST_F(Reactions, OnlyPlayingWithHerTakesHerTouchesUntilSheIsIdleAgain) {
    open();
    cat->PremiumAnimacije(32);
    EXPECT_TRUE(cat->mozeanimacija);
    // Reaction 32 lasts 1.6 s, so she is idle again before 33 is asked for.
    g.wait(2.5);
    cat->PremiumAnimacije(33);  // play, 1.6 s
    EXPECT_FALSE(cat->mozeanimacija);
    g.wait(1.5);
    EXPECT_FALSE(cat->mozeanimacija);
    // This makes 2.5 s since the call, just past 1.6 + 0.8 = 2.4 s.
    g.wait(1.0);  // idle at 1.6 s, her touches 0.8 s after
    EXPECT_TRUE(cat->mozeanimacija);
}

TEST_F(Reactions, ATimedReactionGoesBackToIdleAfterItsDurationAndSleepHoldsHerDown) {
    open();
    cat->PremiumAnimacije(32);  // a kiss, 1.6 s
    const double at = now();
    // The checks at 1.55 s and 1.65 s close in on the 1.6 s duration from both sides, so a shorter
    // or longer one fails.
    upTo(at + 1.55);
    EXPECT_EQ(code(), 32);
    upTo(at + 1.65);
    EXPECT_EQ(code(), 1);
    EXPECT_TRUE(cat->MozeSlushanje);

    // Asleep, nothing puts her back to idle.
    cat->PremiumAnimacije(7);
    // Within this second 7 has become 42, the pose she then stays in.
    g.wait(1);
    EXPECT_EQ(code(), 42);
    // Another pose started while she sleeps is not followed by a return to idle either: 1.5 s
    // later she still shows 27.
    cat->PustiAnimaciju(27);
    g.wait(1.5);
    EXPECT_EQ(code(), 27);
}

TEST_F(Reactions, KnowsHowLongEveryReactionOfTheAnimationAssetsPlays) {
    open();
    std::ifstream in(harness::sourceAssets() + "/anim/cat/durations.json");
    std::stringstream text;
    text << in.rdbuf();
    // The third argument makes a malformed file throw, which fails the test; the fourth lets the
    // file hold comments.
    const auto file = nlohmann::json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
    // Read as float, the type the game holds, because the comparison below is exact and a value
    // such as 1.6 differs between float and double.
    const auto want = file.at("DuzineAnimacije").get<std::vector<float>>();
    EXPECT_EQ(cat->DuzineAnimacije, want);
    EXPECT_GE(cat->DuzineAnimacije.size(), 41u);  // every timed code up to eating (40)
}

TEST_F(Reactions, DirtyFliesShowFromTheStoredCleanliness) {
    open();
    EXPECT_FALSE(isOn("Muve"));
    // 51 and 50 are the two sides of the limit: the flies stay away at 51 and show at 50.
    g.store().setInt("EnergijaKupatilo", 51);
    g.engine().send("KontrolaMacke", "PodesiDaLiJePrljava");
    EXPECT_FALSE(isOn("Muve"));
    g.store().setInt("EnergijaKupatilo", 50);
    g.engine().send("KontrolaMacke", "PodesiDaLiJePrljava");
    EXPECT_TRUE(isOn("Muve"));
}

// The finger stays down until the last line, so it is the message that ends the stroke and the
// purr, not a lifted hand.
TEST_F(Reactions, EndingAStrokeByNameReturnsHerToIdle) {
    open();
    g.press("StomakKol");
    g.wait(0.4);
    ASSERT_EQ(code(), 19);
    g.engine().send("KontrolaMacke", "PremiumAnimacije", 161);
    g.wait(0.6);
    EXPECT_EQ(code(), 1);
    EXPECT_FALSE(playing(10));
    g.release();
}

// One cause for not playing, with the times at which she shows it. The moments run from two
// different starts, the tap and the 2 s mark after it.
struct Reason {
    const char* name;
    Needs needs;
    int code;  // what she shows 2 s after the refusal
    int sound;
    double soundAt;     // after those 2 s
    const char* shown;  // the object that shows it, or null
    double rearmAt;     // when a refusal may start again, after the tap
};
void PrintTo(const Reason& p, std::ostream* os) { *os << p.name; }

class Refusal : public CatFixture, public ::testing::TestWithParam<Reason> {};

// The timeline from the tap: her "no" at once, idle after 1.4 s, the reason from 2 s, and a new
// refusal from rearmAt.
TEST_P(Refusal, SaysNoThenShowsWhyAndIgnoresTapsMeanwhile) {
    const Reason& r = GetParam();
    open(r.needs);
    // Makes sure the chosen needs did turn her unwilling; otherwise the tap below would be an
    // ordinary giggle.
    ASSERT_FALSE(game::KontrolaMackeFlags::DaliHoceDaSeIgra);
    g.tap("StomakKol");
    const double at = now();
    EXPECT_TRUE(g.logged("Animcija kad nece da se igra"));
    EXPECT_EQ(code(), 13);
    upTo(at + 0.45);
    EXPECT_TRUE(playing(22));

    // Her "no" is over at 1.4 s; a tap now is not answered with another.
    upTo(at + 1.6);
    g.tap("GlavaKol");
    g.frames(1);
    EXPECT_EQ(code(), 1);

    upTo(at + 2.05);
    EXPECT_EQ(code(), r.code);
    if (r.shown) {
        EXPECT_TRUE(isOn(r.shown));
    }
    // For the hungry cat this is 2 + 0.8 + 0.04 = 2.84 s after the tap.
    upTo(at + 2 + r.soundAt + 0.04);
    EXPECT_TRUE(playing(r.sound));
    if (r.code == 15) {
        EXPECT_TRUE(playing(14));  // the flies buzz
    }

    // Once the reason is told she may refuse again.
    upTo(at + r.rearmAt + 0.05);
    if (r.code == 14) {
        EXPECT_FALSE(isOn("OblacicGladnaMacka"));
    }
    // A different part from the first tap: the refusal belongs to the whole cat, not to the place
    // touched.
    g.tap("LevaRukaKol");
    EXPECT_EQ(code(), 13);
}

// Each row lowers one need to 5 and leaves the other two at 80, so there is a single reason to
// tell. The braces hold sleep, food and clean in that order.
INSTANTIATE_TEST_SUITE_P(Reasons, Refusal,
                         ::testing::Values(Reason{"Hungry", {80, 5, 80}, 14, 15, 0.8, "OblacicGladnaMacka", 4.5},
                                           Reason{"Dirty", {80, 80, 5}, 15, 16, 0.3, "Muve", 2.5},
                                           Reason{"Sleepy", {5, 80, 80}, 6, 13, 0, nullptr, 2.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Reactions, ACatWhoWillNotPlayDoesNotRefuseForAButtonOrAScreen) {
    open(Needs{80, 5, 80});
    g.tap("DugmeKuhinja");
    g.wait(0.5);
    EXPECT_FALSE(g.logged("Animcija kad nece da se igra"));
    EXPECT_NE(code(), 13);
    // Nor while the settings screen covers her.
    game::KontrolaMackeFlags::AktivanSettingsEkran = true;
    // A head tap that would be refused if it reached her.
    g.tap("GlavaKol");
    g.wait(0.2);
    game::KontrolaMackeFlags::AktivanSettingsEkran = false;
    EXPECT_FALSE(g.logged("Animcija kad nece da se igra"));
}

}  // namespace
