// Touching the cat on the real main scene: the head and its count of hits, swipes, the belly,
// taps on her parts, and touches switched off.
#include "cat_fixture.h"

namespace {

using cat_test::CatFixture;
using F = game::KontrolaMackeFlags;

// Each test starts from the settled, idle cat with her needs at 80, so she is willing and touches
// get their ordinary reactions.
class Touches : public CatFixture, public ::testing::Test {
protected:
    void SetUp() override { open(); }
};

// Three taps each give 27 and raise the count. The fourth takes her touches away at once, but her
// anger, 24, comes only 0.3 s later and sets the count to 0.
TEST_F(Touches, TheFourthHitOnTheHeadMakesHerAngryAndTheCountStartsAgain) {
    for (int hit = 1; hit <= 3; ++hit) {
        g.tap("GlavaKol");
        g.frames(1);
        EXPECT_EQ(code(), 27) << hit;
        EXPECT_TRUE(playing(20)) << hit;
        EXPECT_EQ(cat->udaranjeBrojac, hit);
    }
    g.tap("GlavaKol");
    const double hitAt = now();
    EXPECT_FALSE(cat->mozeanimacija);
    // Checked at 0.28 s and 0.32 s, on both sides of the 0.3 s delay.
    upTo(hitAt + 0.28);
    EXPECT_NE(code(), 24);
    upTo(hitAt + 0.32);
    EXPECT_EQ(code(), 24);
    EXPECT_TRUE(playing(9));
    EXPECT_EQ(cat->udaranjeBrojac, 0);
    // Touches come back a second later, and the next tap is an ordinary first hit.
    upTo(hitAt + 1.35);
    EXPECT_TRUE(cat->mozeanimacija);
    g.tap("GlavaKol");
    g.frames(1);
    EXPECT_EQ(code(), 27);
    EXPECT_EQ(cat->udaranjeBrojac, 1);
}

// One swipe, from the head or from a free spot, with the code and sound expected at a moment after
// the release. Cases where nothing should happen look at 0.5 s, to leave time for a late reaction
// to show.
struct SwipeCase {
    const char* name;
    bool onHead;  // else from empty space
    engine::Vec2 delta;
    double at;  // seconds after the release
    int code;
    int sound;  // -1: none of the swipe sounds
};
void PrintTo(const SwipeCase& p, std::ostream* os) { *os << p.name; }

class Swipes : public CatFixture, public ::testing::TestWithParam<SwipeCase> {
protected:
    void SetUp() override { open(); }
};

TEST_P(Swipes, PlayTheirReactionAndSound) {
    const SwipeCase& c = GetParam();
    if (c.onHead) {
        ASSERT_TRUE(g.swipe("GlavaKol", c.delta));
    } else {
        // Found before the finger goes down, because the search tests the scene as it stands now.
        const engine::Vec2 from = emptySpace();
        g.pressAt(from);
        // Ten equal steps, as a real finger would move. For {-200, 0} each step is 20 to the left,
        // and the tenth lands exactly on from + delta.
        for (int i = 1; i <= 10; ++i) g.moveTo(from + c.delta * (static_cast<float>(i) / 10.0f));
        g.release();
    }
    const double releasedAt = now();
    upTo(releasedAt + c.at);
    EXPECT_EQ(code(), c.code);
    if (c.sound >= 0) {
        EXPECT_TRUE(playing(c.sound));
    } else {
        // The sounds of a slap, a sideways swipe and a vertical swipe, in that order.
        for (int s : {8, 28, 31}) EXPECT_FALSE(playing(s)) << s;
    }
    // A sideways swipe on the head counts as a hit, on the same counter as the head taps; the
    // other swipes must leave it at 0.
    const bool slap = c.code == 25 || c.code == 26;
    EXPECT_EQ(cat->udaranjeBrojac, slap ? 1 : 0);
}

// The finger going left (press x - release x beyond a fifth of the width) slaps toward
// screen-left (25), going right toward screen-right (26).
INSTANTIATE_TEST_SUITE_P(HeadAndEmptySpace, Swipes,
                         ::testing::Values(SwipeCase{"HeadLeft", true, {-200, 0}, 0.05, 25, 8},
                                           SwipeCase{"HeadRight", true, {200, 0}, 0.05, 26, 8},
                                           SwipeCase{"HeadStraightDownDoesNothing", true, {0, -200}, 0.5, 1, -1},
                                           SwipeCase{"EmptySideways", false, {-200, 0}, 0.05, 20, 28},
                                           SwipeCase{"EmptyShortMoveIsNoSwipe", false, {60, 60}, 0.5, 1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The swipe is recognised at the release, but code 23 follows 0.3 s after it and sound 31 at about
// 0.4 s, so picture and sound are checked apart.
TEST_F(Touches, VerticalSwipeOnEmptySpaceWaitsBeforeItsReactionAndItsSound) {
    const engine::Vec2 from = emptySpace();
    g.pressAt(from);
    g.moveTo(from + engine::Vec2{0, -150});
    g.release();
    const double releasedAt = now();
    EXPECT_TRUE(g.logged("SWIPE DOLE"));
    upTo(releasedAt + 0.28);
    EXPECT_EQ(code(), 1);
    upTo(releasedAt + 0.32);
    EXPECT_EQ(code(), 23);
    EXPECT_FALSE(playing(31));
    upTo(releasedAt + 0.42);
    EXPECT_TRUE(playing(31));
}

// The stroke begins after 0.3 s of holding, which is what tells it from a tap, and ends 0.5 s
// after the lift. In between it has no time limit.
TEST_F(Touches, HoldingTheBellyPurrsUntilHalfASecondAfterTheFingerLifts) {
    ASSERT_TRUE(g.press("StomakKol"));
    const double pressedAt = now();
    upTo(pressedAt + 0.25);
    EXPECT_NE(code(), 19);
    EXPECT_FALSE(F::SobaZaIgruiKadJeMazis);
    upTo(pressedAt + 0.35);
    EXPECT_EQ(code(), 19);
    EXPECT_TRUE(playing(10));
    EXPECT_TRUE(F::SobaZaIgruiKadJeMazis);
    // No timer ends a stroke while the hand stays.
    g.wait(5);
    EXPECT_EQ(code(), 19);
    EXPECT_TRUE(playing(10));

    g.release();
    const double liftedAt = now();
    // The flag drops with the finger, while the pose and the purr go on for another half second.
    EXPECT_FALSE(F::SobaZaIgruiKadJeMazis);
    upTo(liftedAt + 0.45);
    EXPECT_EQ(code(), 19);
    EXPECT_TRUE(playing(10));
    upTo(liftedAt + 0.55);
    EXPECT_EQ(code(), 1);
    EXPECT_FALSE(playing(10));
    EXPECT_TRUE(cat->MozeSlushanje);
}

TEST_F(Touches, ANewStrokeBeforeTheLastOneEndedKeepsPurring) {
    g.press("StomakKol");
    g.wait(0.4);
    g.release();
    // The first release has an ending due 0.5 s later. The wait of 1.5 s runs well past that
    // moment, so an ending that was not called off would stop the new stroke.
    g.press("StomakKol");  // again at once, and held
    g.wait(1.5);
    EXPECT_EQ(code(), 19);
    EXPECT_TRUE(playing(10));
    EXPECT_TRUE(F::SobaZaIgruiKadJeMazis);
}

TEST_F(Touches, ATapOnTheBellyGigglesWithoutPurring) {
    g.tap("StomakKol");
    g.wait(0.1);
    const int giggle = code();
    // Either giggle is right, but it must be one of the two, because the sound expected below is
    // chosen from it: 21 goes with 26, and 22 with 25.
    ASSERT_TRUE(giggle == 21 || giggle == 22) << giggle;
    EXPECT_FALSE(playing(10));
    g.wait(0.2);
    EXPECT_TRUE(playing(giggle == 21 ? 26 : 25));
    EXPECT_FALSE(F::SobaZaIgruiKadJeMazis);
}

// A part to tap, the code it must show at once, and its sound with the delay from the tap.
struct TapCase {
    const char* part;
    int code, sound;
    double soundAt;
};
void PrintTo(const TapCase& p, std::ostream* os) { *os << p.part; }

class PartTaps : public CatFixture, public ::testing::TestWithParam<TapCase> {
protected:
    void SetUp() override { open(); }
};

// The code is read without running a frame after the tap, so the reaction must start within the
// tap itself.
TEST_P(PartTaps, PlayTheirReactionThenGoBackToIdle) {
    const TapCase& c = GetParam();
    ASSERT_TRUE(g.tap(c.part));
    const double tappedAt = now();
    EXPECT_EQ(code(), c.code);
    upTo(tappedAt + c.soundAt + 0.05);
    EXPECT_TRUE(playing(c.sound));
    // Idle comes back after the code's duration (1 s for each of these).
    upTo(tappedAt + 0.95);
    EXPECT_EQ(code(), c.code);
    upTo(tappedAt + 1.05);
    EXPECT_EQ(code(), 1);
}

INSTANTIATE_TEST_SUITE_P(Parts, PartTaps,
                         ::testing::Values(TapCase{"LevaRukaKol", 28, 27, 0}, TapCase{"DesnaRukaKol", 29, 27, 0},
                                           TapCase{"NogaKol", 30, 7, 0.2}),
                         [](const auto& info) { return std::string(info.param.part); });

// Tries taps and a long hold, since these reach her by different ways. After touches are switched
// on again one head tap must work, which shows that the silence came from the switch.
TEST_F(Touches, WithTouchesOffNoPartOfHerAnswers) {
    g.engine().send("KontrolaMacke", "OnemoguciKlik");
    for (const char* part : {"GlavaKol", "LevaRukaKol", "NogaKol", "StomakKol"}) {
        g.tap(part);
        g.wait(0.1);
        EXPECT_EQ(code(), 1) << part;
    }
    // Longer than the 0.3 s that starts a stroke when touches are on.
    g.press("StomakKol");
    g.wait(0.5);
    EXPECT_EQ(code(), 1);
    g.release();
    EXPECT_EQ(cat->udaranjeBrojac, 0);
    // The sounds the same touches make elsewhere: 20 for the head, 27 for a hand, 7 for the leg,
    // 25 and 26 for the belly giggles, 10 for the purr.
    for (int s : {20, 27, 7, 25, 26, 10}) EXPECT_FALSE(playing(s)) << s;

    g.engine().send("KontrolaMacke", "OmoguciKlik");
    g.tap("GlavaKol");
    g.frames(1);
    EXPECT_EQ(code(), 27);
}

TEST_F(Touches, UnderAFullScreenAdvertisementNothingReachesHer) {
    const engine::Vec2 from = emptySpace();
    game::KomunikacijaFlags::Chartboost = true;
    // A slap on the head and a vertical swipe over empty space, both of which get a reaction in
    // the tests above.
    g.swipe("GlavaKol", {-200, 0});
    g.pressAt(from);
    g.moveTo(from + engine::Vec2{0, -150});
    g.release();
    g.wait(0.5);
    // Cleared before the checks, so a failure cannot leave the shared flag set.
    game::KomunikacijaFlags::Chartboost = false;
    EXPECT_TRUE(g.logged("blokiran klik zbog chartboost"));
    EXPECT_EQ(code(), 1);
    // The swipe must not even begin, which is stricter than having no reaction at the end.
    EXPECT_FALSE(g.logged("Poceo swipe"));
}

}  // namespace
