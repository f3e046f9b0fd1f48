// The game frame: screen switchers, the hit-test guard and the button protocol, small
// behaviours and the screen-edge anchors, on a small scene of their own.
#include <gtest/gtest.h>

#include "game/frame/hit_test.h"
#include "game/frame/shared_flags.h"
#include "harness/test_game.h"

namespace {

using harness::TestGame;

// Every test here builds its game through this helper, from the test data's own "game" folder. The
// default portrait size is the space in which fixed points such as {270, 900} are given, so
// another default would move what they hit.
TestGame frameGame(engine::Vec2 screen = {540, 960}) {
    harness::TestGameOptions o;
    o.assets = std::string(MACA_TEST_DATA) + "/game";
    o.screen = screen;
    return TestGame(o);
}

// One case: the panel asked for and the single panel that must then show. After a mini-game the
// request's number doesn't matter: {true, 1} and {true, 5} both end on P4, while {false, 1} gives
// P1.
struct Switch {
    bool fromMiniGame;
    int request;
    const char* shown;
};
// GoogleTest finds this by argument lookup and prints a failing case in words instead of raw
// bytes.
void PrintTo(const Switch& p, std::ostream* os) {
    *os << (p.fromMiniGame ? "from a mini-game, " : "") << "screen " << p.request;
}

class ScreenSwitcher : public ::testing::TestWithParam<Switch> {};

TEST_P(ScreenSwitcher, ShowsOnePanelAndTheHubAfterAMiniGame) {
    TestGame g = frameGame();
    g.scene("frame");
    g.frames(1);
    game::kontrolaEkranaFlags::izIgrica = GetParam().fromMiniGame;
    g.engine().send("KontrolaEkrana", "UpaliEkran", GetParam().request);
    // The panels are read right after the send with no frame between, so the switch has to be
    // complete when the call returns. The lookup includes inactive objects because four of the
    // five are expected to be hidden.
    for (const char* p : {"P1", "P2", "P3", "P4", "P5"})
        EXPECT_EQ(g.engine().findIncludingInactive(p)->activeSelf(), std::string(p) == GetParam().shown) << p;
    // The request uses the flag up. Left set, it would turn the next request into P4 as well.
    EXPECT_FALSE(game::kontrolaEkranaFlags::izIgrica);
    EXPECT_EQ(game::KontrolaMackeFlags::paliMiniGamesizLevoMenija, GetParam().fromMiniGame);
    EXPECT_TRUE(
        g.logged(std::string("Da li se vracam iz MINI IGRICA ") + (GetParam().fromMiniGame ? "True" : "False")));
}

INSTANTIATE_TEST_SUITE_P(Requests, ScreenSwitcher,
                         ::testing::Values(Switch{false, 5, "P5"}, Switch{false, 1, "P1"}, Switch{true, 5, "P4"},
                                           Switch{true, 1, "P4"}));

TEST(TicTacToeSwitcher, ShowsPanelOneAtStartAndExactlyTheOneAsked) {
    TestGame g = frameGame();
    g.scene("frame");
    g.frames(1);
    // A plain find passes over inactive objects, so a null result here means that the panel is
    // hidden.
    EXPECT_TRUE(g.engine().find("T1"));
    EXPECT_FALSE(g.engine().find("T0"));
    g.engine().send("GLAVNI", "UkljuciEkran", std::string("2"));
    EXPECT_FALSE(g.engine().find("T0"));
    EXPECT_FALSE(g.engine().find("T1"));
    EXPECT_TRUE(g.engine().find("T2"));
    g.engine().send("GLAVNI", "UkljuciEkran", std::string("seven"));  // not a number: left as it is
    EXPECT_TRUE(g.engine().find("T2"));
}

TEST(HitTest, FindsTheButtonUnderThePointAndNothingWhileAnAdCoversTheGame) {
    TestGame g = frameGame();
    g.scene("frame");
    g.frames(1);
    engine::Engine& e = g.engine();
    // The result is dereferenced unchecked, so the name has to be one that yields a screen point.
    auto at = [&](const char* name) { return *g.screenPoint(name); };
    EXPECT_EQ(game::RaycastFunct(e, nullptr, at("DugmeLevo"), 30), "DugmeLevo");
    EXPECT_EQ(game::RaycastFunct(e, nullptr, {270, 900}, 30), "");
    // The point is the one that hit DugmeLevo above, so an empty answer now comes from the flag
    // and not from a miss. The flag is class-wide and is put back by hand below; the checks
    // between are EXPECTs, which let the test run on to that line after a failure.
    game::KomunikacijaFlags::Chartboost = true;
    EXPECT_EQ(game::RaycastFunct(e, nullptr, at("DugmeLevo"), 30), "");
    EXPECT_TRUE(g.logged("blokiran klik zbog chartboost"));
    game::KomunikacijaFlags::Chartboost = false;
}

// A screen that counts its clicks through the button protocol.
class Clicks : public engine::Component {
public:
    std::vector<std::string> acted;
    // Both halves of the protocol run in each update, the press first, and the state between them
    // lives in the one ButtonPress member. An empty name means that no click was completed in this
    // frame.
    void update() override {
        press.pressed(engine(), nullptr, 30);
        std::string r = press.released(engine(), nullptr, 30);
        if (!r.empty()) acted.push_back(r);
    }
    game::ButtonPress press;
};

TEST(ButtonProtocol, ActsOnlyOnPressAndReleaseOverTheSameButton) {
    TestGame g = frameGame();
    g.engine().registry().add<Clicks>("Clicks");
    g.scene("frame");
    auto& clicks = g.engine().addComponent<Clicks>(*g.engine().find("KontrolaEkrana"));
    g.frames(1);
    g.tap("DugmeLevo");
    EXPECT_EQ(clicks.acted, std::vector<std::string>{"DugmeLevo"});
    g.press("DugmeLevo");  // released over another button
    g.move("DugmeDesno");
    g.release();
    g.pressAt({270, 900});  // pressed on empty space, released over a button
    g.move("DugmeDesno");
    g.release();
    // The tap gave one entry; neither drag may add a second, though both end over DugmeDesno.
    EXPECT_EQ(clicks.acted.size(), 1u);
}

TEST(SmallBehaviours, SwitchOffAfterTheirTime) {
    TestGame g = frameGame();
    g.scene("frame");
    g.frames(1);
    engine::GameObject* o = g.engine().findIncludingInactive("Gasi");
    o->setActive(true);
    // The two waits bracket the delay, counted from setActive: still on at 0.45 s, off by 0.55 s.
    g.wait(0.45);
    EXPECT_TRUE(o->activeSelf());
    g.wait(0.1);
    EXPECT_FALSE(o->activeSelf());
}

TEST(Anchors, StickToTheScreenEdgesAtAnyShape) {
    for (engine::Vec2 screen : {engine::Vec2{540, 960}, engine::Vec2{960, 540}, engine::Vec2{768, 1024}}) {
        TestGame g = frameGame(screen);
        g.scene("frame");
        g.frames(1);
        // The view is 10 units high, so half its width is 5 times the aspect ratio: 2.8125 for
        // 540x960, about 8.89 for 960x540 and 3.75 for 768x1024.
        const float halfWidth = 5.0f * screen.x / screen.y;
        engine::Vec3 dno = g.engine().find("Dno")->transform().position();
        engine::Vec3 desno = g.engine().find("Desno")->transform().position();
        EXPECT_NEAR(dno.y, -5, 1e-4);
        EXPECT_NEAR(dno.x, 7, 1e-4);  // the other coordinates stay
        EXPECT_NEAR(desno.x, halfWidth, 1e-4);
        EXPECT_NEAR(desno.y, 7, 1e-4);
    }
}

}  // namespace
