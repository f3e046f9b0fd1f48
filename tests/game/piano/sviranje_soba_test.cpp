// The piano room: keys under fingers that come down, slide and lift, the computer keyboard's
// home row, the cat's bob, the keyboard's size on any screen, and the room opening and closing.
#include <gtest/gtest.h>

#include "game/frame/shared_flags.h"
#include "game/piano/gradijent.h"
#include "game/piano/tastatura_klavira.h"
#include "game/cat/kontrola_macke.h"
#include "game/piano/piano_fixture.h"

namespace {

using F = game::KontrolaMackeFlags;
using piano_test::PianoFixture;

struct PianoRoom : PianoFixture, ::testing::Test {
    void SetUp() override { openPiano(); }
};

TEST_F(PianoRoom, OpeningHidesTheMainButtonsAndTheCatsTouchAndHoldsHerInADancePose) {
    EXPECT_TRUE(F::klavirSoba);
    for (const char* bar : {"DugmiciDole", "DugmiciLevo", "DugmiciDesno", "KontrolaMacke"})
        EXPECT_FALSE(g.find(bar)) << bar;
    EXPECT_TRUE(g.find("CloseSviranjeDuggme"));
    const int pose = anim->getInteger("MackaAnimacija");
    EXPECT_TRUE(pose == 100 || pose == 101) << pose;
    EXPECT_FALSE(anim->enabled());  // the pose holds still until a note
    EXPECT_EQ(litCount(), 0);
    EXPECT_EQ(g.find("MackaCela")->transform().position().z, 2.0f);
}

TEST_F(PianoRoom, SlidingAFingerOverThreeKeysPlaysEachOnceAndRestingDoesNotRepeat) {
    // Along the white keys' front, below the black keys between C, D and E (half a unit below
    // the white keys' middles, which are level with the black keys' tips).
    const float front = at(1).y - 48;
    const engine::Vec2 c{at(1).x, front}, e{at(5).x, front};
    const uint64_t before[] = {plays(1), plays(2), plays(3), plays(4), plays(5)};
    g.pressAt(c);
    for (float x = c.x; x <= e.x; x += 4) g.moveTo({x, c.y});
    for (int i = 0; i < 20; ++i) g.moveTo({e.x + static_cast<float>(i % 3), e.y + static_cast<float>(i % 2)});
    EXPECT_EQ(plays(1) - before[0], 1u);
    EXPECT_EQ(plays(3) - before[2], 1u);
    EXPECT_EQ(plays(5) - before[4], 1u);
    EXPECT_EQ(plays(2) - before[1], 0u);  // the black keys above were not touched
    EXPECT_EQ(plays(4) - before[3], 0u);
    EXPECT_TRUE(lit(5));
    EXPECT_EQ(litCount(), 1);  // only the key under the finger
    g.release();
    g.frames(1);
    EXPECT_EQ(litCount(), 0);
}

TEST_F(PianoRoom, TwoFingersOnOneKeyLightItOnceAndItStaysLitUntilBothLift) {
    const engine::Vec2 p = at(10);
    fingerDown(1, p);
    fingerDown(2, p + engine::Vec2{3, 0});
    EXPECT_TRUE(lit(10));
    EXPECT_EQ(litCount(), 1);
    fingerUp(1, p);
    g.frames(1);
    EXPECT_TRUE(lit(10));
    fingerUp(2, p);
    g.frames(1);
    EXPECT_FALSE(lit(10));
}

TEST_F(PianoRoom, EachFingerHoldsItsOwnKeyAndABlackKeyWinsOverTheWhiteOneUnderIt) {
    fingerDown(3, at(2));  // C#, lying over the white C and D
    fingerDown(4, at(12));
    EXPECT_TRUE(lit(2));
    EXPECT_TRUE(lit(12));
    EXPECT_FALSE(lit(1));
    EXPECT_FALSE(lit(3));
    fingerMove(4, at(13));
    EXPECT_FALSE(lit(12));
    EXPECT_TRUE(lit(13));
    EXPECT_TRUE(lit(2));
}

TEST_F(PianoRoom, FingersBeyondTheTenFollowedPlayNothingAndDisturbNothing) {
    const uint64_t before = plays(8);
    fingerDown(9, at(6));
    fingerDown(10, at(8));
    fingerDown(57, at(8));
    EXPECT_EQ(plays(8), before);
    EXPECT_FALSE(lit(8));
    EXPECT_TRUE(lit(6));
    fingerUp(10, at(8));
    fingerUp(57, at(8));
    g.frames(1);
    EXPECT_TRUE(lit(6));
}

TEST_F(PianoRoom, ANewNoteWithinTheBobRestartsItsTimer) {
    g.tap(key(8));
    EXPECT_TRUE(anim->enabled());
    const double first = now();
    while (now() < first + 0.3) g.frames(1);
    g.tap(key(10));
    const double second = now();
    while (now() < first + game::SviranjeSoba::kPoskok + 0.1) g.frames(1);
    EXPECT_TRUE(anim->enabled()) << "the first note's moment is over, the second's is not";
    while (now() < second + game::SviranjeSoba::kPoskok + 0.05) g.frames(1);
    EXPECT_FALSE(anim->enabled());
    const int pose = anim->getInteger("MackaAnimacija");
    EXPECT_TRUE(pose == 100 || pose == 101) << pose;
}

TEST_F(PianoRoom, ANoteThrowsOneParticleFromEachSide) {
    auto* left = g.find("NoteLevo")->getComponent<engine::ParticleSystem>();
    auto* right = g.find("NoteDesno")->getComponent<engine::ParticleSystem>();
    ASSERT_TRUE(left && right);
    const int l = left->particleCount(), r = right->particleCount();
    g.tap(key(3));
    EXPECT_EQ(left->particleCount(), l + 1);
    EXPECT_EQ(right->particleCount(), r + 1);
}

struct HomeRow {
    engine::Key taster;
    int dirka;
};
void PrintTo(const HomeRow& p, std::ostream* os) { *os << "key " << p.dirka; }

class PianoKeyboard : public PianoFixture, public ::testing::TestWithParam<HomeRow> {
protected:
    void SetUp() override { openPiano(); }
};

TEST_P(PianoKeyboard, AComputerKeyPlaysItsKeyOnceAndLightsItWhileHeld) {
    const HomeRow k = GetParam();
    EXPECT_EQ(game::dirkaZaTaster(k.taster), k.dirka);
    const uint64_t before = plays(k.dirka);
    g.engine().input().keyDown(k.taster);
    g.frames(5);
    EXPECT_EQ(plays(k.dirka), before + 1);
    EXPECT_TRUE(lit(k.dirka));
    EXPECT_EQ(litCount(), 1);
    g.engine().input().keyUp(k.taster);
    g.frames(1);
    EXPECT_FALSE(lit(k.dirka));
}

// White keys on the home row from middle C, black keys on the row above.
INSTANTIATE_TEST_SUITE_P(Keys, PianoKeyboard,
                         ::testing::Values(HomeRow{engine::Key::A, 1}, HomeRow{engine::Key::W, 2},
                                           HomeRow{engine::Key::S, 3}, HomeRow{engine::Key::H, 10},
                                           HomeRow{engine::Key::K, 13}, HomeRow{engine::Key::P, 16},
                                           HomeRow{engine::Key::Semicolon, 17}, HomeRow{engine::Key::Quote, 18}));

TEST(PianoKeyboardMap, LettersOffThePianoPlayNothingAndNoKeyIsPlayedTwice) {
    EXPECT_EQ(game::dirkaZaTaster(engine::Key::Z), 0);
    EXPECT_EQ(game::dirkaZaTaster(engine::Key::Back), 0);
    EXPECT_EQ(game::dirkaZaTaster(engine::Key::R), 0);  // no black key between E and F
    for (std::size_t i = 0; i < game::kTasteriKlavira.size(); ++i)
        EXPECT_EQ(game::kTasteriKlavira[i].dirka, static_cast<int>(i) + 1);
}

struct Screen {
    engine::Vec2 px;
    float scale;
};
void PrintTo(const Screen& p, std::ostream* os) { *os << p.px.x << "x" << p.px.y; }

class PianoOnScreen : public PianoFixture, public ::testing::TestWithParam<Screen> {
protected:
    static harness::TestGameOptions options() {
        harness::TestGameOptions o;
        o.screen = GetParam().px;
        return o;
    }
    PianoOnScreen() : PianoFixture(options()) {}
    void SetUp() override { openPiano(); }
};

TEST_P(PianoOnScreen, TheKeyboardFillsTheWidthAndItsKeysAnswerWhereTheyAreDrawn) {
    EXPECT_NEAR(g.find("HolderPiano")->transform().localScale().x, GetParam().scale, 1e-4);
    EXPECT_NEAR(g.find("HolderPiano")->transform().localScale().y, GetParam().scale, 1e-4);
    EXPECT_NEAR(game::SviranjeSoba::razmera(GetParam().px), GetParam().scale, 1e-4);
    fingerDown(1, at(22));
    EXPECT_TRUE(lit(22));
    EXPECT_EQ(litCount(), 1);
}

// 9:16 is drawn as made; 3:4 is 4/3 wider; wider screens keep 3:4's scale.
INSTANTIATE_TEST_SUITE_P(Shapes, PianoOnScreen,
                         ::testing::Values(Screen{{540, 960}, 1.0f}, Screen{{768, 1024}, 4.0f / 3.0f},
                                           Screen{{1080, 1080}, 4.0f / 3.0f}, Screen{{960, 540}, 4.0f / 3.0f},
                                           Screen{{480, 1040}, (480.0f / 1040.0f) / 0.5625f}));

TEST_F(PianoRoom, CloseLeavesTheRoomAsTheBackKeyDoesAndTheButtonUnderItStaysUntouched) {
    g.tap("CloseSviranjeDuggme");
    g.frames(2);
    EXPECT_TRUE(g.logged("klik na close"));
    EXPECT_FALSE(g.find("KlavirSoba"));
    EXPECT_TRUE(g.find("SobaIgra"));
    EXPECT_FALSE(F::klavirSoba);
    // The settings button sits where the close button was: the same tap did not open them.
    EXPECT_TRUE(g.find("DugmeSettings"));
    EXPECT_FALSE(F::AktivanSettingsEkran);
    for (const char* bar : {"DugmiciDole", "DugmiciLevo", "DugmiciDesno", "KontrolaMacke"})
        EXPECT_TRUE(g.find(bar)) << bar;
    EXPECT_TRUE(anim->enabled());
    EXPECT_EQ(anim->getInteger("MackaAnimacija"), 1);
    const engine::Vec3 home = g.find("MackaCela")->transform().localPosition();
    EXPECT_EQ(home.x, 0);
    EXPECT_EQ(home.y, 0);
    EXPECT_EQ(home.z, 0);
    g.back();  // in the main view again, the back key leaves the game
    EXPECT_TRUE(g.engine().quitRequested());
}

TEST_F(PianoRoom, TheBackKeyLeavesTheRoomAndTheCatAnswersTouchesAgain) {
    g.back();
    EXPECT_FALSE(g.find("KlavirSoba"));
    EXPECT_FALSE(g.engine().quitRequested());
    EXPECT_TRUE(g.find("KontrolaMacke"));
    g.wait(5.0);  // her idle reaction plays out
    EXPECT_TRUE(g.find("KontrolaMacke")->getComponent<game::KontrolaMacke>()->mozeanimacija);
}

TEST(PianoKeyNames, AKeysNumberIsReadFromTheFifthLetterOn) {
    struct Case {
        const char* name;
        int n;
    };
    for (Case c : {Case{"Nota1", 1}, Case{"Nota22", 22}, Case{"Nota", 0}, Case{"NotaX", 0}, Case{"Nota0", 0},
                   Case{"Nota3b", 0}, Case{"DugmeSobaIgra", 0}, Case{"", 0}})
        EXPECT_EQ(game::SviranjeSoba::brojIzImena(c.name), c.n) << c.name;
}

TEST(PianoGradient, ColoursSpreadEvenlyAndBlendBetween) {
    const std::vector<engine::Color> g{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    EXPECT_EQ(game::bojaGradijenta(g, 0), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(game::bojaGradijenta(g, 0.5f), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(game::bojaGradijenta(g, 1), engine::Color(0, 0, 1, 1));
    EXPECT_EQ(game::bojaGradijenta(g, 0.25f), engine::Color(0.5f, 0.5f, 0, 1));
    EXPECT_EQ(game::bojaGradijenta({}, 0.3f), engine::Color::white());
}

// The window closed while the piano is open: the room closes as the scene goes, after the cat
// and the buttons it would bring back are already gone, and must leave them be.
TEST_F(PianoRoom, QuittingWithThePianoOpenLeavesCleanly) {
    g.press(key(5));
    g.host().close();
    EXPECT_TRUE(g.engine().quitRequested());
    EXPECT_FALSE(F::klavirSoba);
}

}  // namespace
