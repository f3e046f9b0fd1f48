// The mini-game list: the quick-tap rule, scrolling within its band at a limited speed, the
// back key, the coming-soon card, the leaderboard sign-in asked once per installation.
#include <gtest/gtest.h>

#include "engine/store/store.h"
#include "game/frame/shared_flags.h"
#include "game/glavna_fixture.h"
#include "game/minigames/arcade_kit_fixture.h"
#include "game/minigames/hub/mini_games_ekran.h"

namespace {

using F = game::KontrolaMackeFlags;

// Opens the mini-game list, screen 4 of the main scene, and checks how touches, the wheel, the
// back key and shared flags act on it. Tests open the list through a helper that first sets where
// it was opened from and then sends the message that shows it. The scene's name tells the outcomes
// apart: a started game changes it, while a scroll leaves it at "glavna".
class Hub : public ::testing::Test {
protected:
    void SetUp() override {
        g = std::make_unique<harness::TestGame>();
        glavna_fixture::otvori(*g);
        g->frames(2);
    }
    // The flags are static and outlive the game object, so a value left set here would leak into
    // the next test.
    void TearDown() override { F::paliMiniGamesizLevoMenija = F::zoviLeaderBoard = false; }
    // The flag is set before the message, so the screen opens already knowing its origin. A failed
    // ASSERT in here ends this helper and not the test that called it.
    void otvori(bool izMenija = true) {
        F::paliMiniGamesizLevoMenija = izMenija;
        g->engine().send("KontrolaEkrana", "UpaliEkran", 4);
        g->frames(2);
        ASSERT_TRUE(g->find("Ekran4"));
    }
    float holderY() {
        return g->engine().findIncludingInactive("/Ekrani/Ekran4/HolderSlider")->transform().localPosition().y;
    }
    std::string scena() { return g->engine().scene().name; }

    std::unique_ptr<harness::TestGame> g;
};

TEST_F(Hub, AQuickTapOpensTheGameAndSaysSo) {
    // Attached before the list opens, because the opening itself sends the first two messages
    // compared below.
    auto& host = arcade_fixture::slusalac(*g, "Komunikacija");
    otvori();
    EXPECT_TRUE(F::aktivnidodatniekrani);
    EXPECT_EQ(host.poruke, (std::vector<std::string>{"ProveraInterneta", "ProveriStrelice"}));
    ASSERT_TRUE(g->tap("2Igra"));
    EXPECT_EQ(scena(), "flappy");
    EXPECT_EQ(host.poruke.back(), "FlurryDogadjaj Ulaz Flappy Vurli");
}

TEST_F(Hub, APressOfAFifthOfASecondOrAReleaseElsewhereIsAScrollAndNothingElse) {
    otvori();
    // The finger stays on one button, so time alone decides that this press is a scroll.
    ASSERT_TRUE(g->press("3Igra"));
    g->wait(0.15);
    g->release();
    EXPECT_EQ(scena(), "glavna") << "held still for 0.15 s";
    // This press is quick, so here it is the different button under the release that keeps the
    // game from opening.
    ASSERT_TRUE(g->press("2Igra"));
    ASSERT_TRUE(g->move("3Igra"));
    g->release();
    EXPECT_EQ(scena(), "glavna") << "released on another button";
    // sliding a little and back onto the same button, quickly, still opens it
    auto p = g->screenPoint("3Igra");
    g->pressAt(*p);
    g->moveTo({p->x + 6, p->y + 4});
    g->moveTo(*p);
    g->release();
    EXPECT_EQ(scena(), "foodDrop");
}

TEST_F(Hub, TheListFollowsTheFingerAtMostPointFourAFrameWithinItsBand) {
    otvori();
    const float y0 = holderY();
    EXPECT_FLOAT_EQ(y0, 0.1f);
    auto p = g->screenPoint("3Igra");
    g->pressAt(*p);
    // The factor of 96 turns list units into screen pixels, so 96 * 3 is 288 pixels, or three
    // units.
    g->moveTo({p->x, p->y + 96 * 3});  // three units up in one frame
    EXPECT_NEAR(holderY() - y0, 0.4f, 1e-4) << "one frame moves the list 0.4 at most";
    // After the first 0.4, 2.6 units are left, which takes seven frames at 0.4 each; ten leave
    // some room.
    g->frames(10);
    EXPECT_NEAR(holderY() - y0, 3.0f, 1e-4) << "then it catches up with the finger";
    // Forty units is far past the end of the list, so the holder has to stop at the band's upper
    // limit and not under the finger.
    g->moveTo({p->x, p->y + 96 * 40});
    g->frames(40);
    EXPECT_FLOAT_EQ(holderY(), game::miniGamesEkran::GranicaGore);
    g->moveTo({p->x, p->y - 96 * 40});
    g->frames(60);
    EXPECT_FLOAT_EQ(holderY(), 0.1f);
    g->release();
    EXPECT_EQ(scena(), "glavna");
}

TEST_F(Hub, TheMouseWheelScrollsTheListWithinItsBand) {
    otvori();
    // Two notches down move the list one unit, half a unit a notch: 0.1 becomes 1.1. The 50
    // notches up would take it to about -24, so it stops at the 0.1 it started from.
    g->engine().input().wheel(-2);
    g->frames(1);
    EXPECT_NEAR(holderY(), 1.1f, 1e-4);
    g->engine().input().wheel(50);
    g->frames(1);
    EXPECT_FLOAT_EQ(holderY(), 0.1f);
}

TEST_F(Hub, TheBackKeyGoesWhereTheListWasOpenedFrom) {
    for (bool izMenija : {true, false}) {
        otvori(izMenija);
        g->back();
        EXPECT_FALSE(g->find("Ekran4"));
        EXPECT_TRUE(g->find(izMenija ? "Ekran5" : "Ekran2")) << izMenija;
        EXPECT_FALSE(F::paliMiniGamesizLevoMenija);
        EXPECT_EQ(F::aktivnidodatniekrani, !izMenija);  // back on the how-to-play panel, or on the room
        // Closing leaves screen 5 or screen 2 depending on the round; this puts both on screen 5
        // before the list is opened again.
        g->engine().send("KontrolaEkrana", "UpaliEkran", 5);
        g->frames(1);
    }
    otvori(true);
    ASSERT_TRUE(g->tap("MiniDuugmmeClose"));
    EXPECT_TRUE(g->find("Ekran5"));
}

TEST_F(Hub, AGameStillBeingMadeShowsAComingSoonCardThatCloses) {
    otvori();
    auto* b = g->find("1Igra")->getComponent<game::DugmeIgre>();
    // Cleared by hand on the live button, so the test does not depend on which games are marked
    // ready.
    b->spremna = false;
    ASSERT_TRUE(g->tap("1Igra"));
    EXPECT_EQ(scena(), "glavna");
    ASSERT_TRUE(g->find("UskoroKartica"));
    // the list stands still under it, the close button (or the back key) takes it away
    ASSERT_TRUE(g->tap("UskoroDuugmmeClose"));
    EXPECT_FALSE(g->find("UskoroKartica"));
    ASSERT_TRUE(g->tap("1Igra"));
    g->back();
    EXPECT_FALSE(g->find("UskoroKartica"));
    EXPECT_TRUE(g->find("Ekran4")) << "the back key closed the card, not the list";
}

TEST_F(Hub, TheLeaderboardSignInIsAskedOnlyOncePerInstallation) {
    bool imaNet = false;
    // The flag is registered with the address of the local, so writing imaNet later changes what
    // the game reads under this name.
    g->engine().flags().add("Komunikacija.ImaNet", &imaNet, false);
    auto& gp = arcade_fixture::slusalac(*g, "GooglePlay");
    F::zoviLeaderBoard = true;
    otvori();
    EXPECT_TRUE(gp.poruke.empty()) << "no network, no sign-in";
    // The request survives an opening without network, so the next opening can still carry it out.
    EXPECT_TRUE(F::zoviLeaderBoard);
    g->back();
    imaNet = true;
    otvori();
    EXPECT_EQ(gp.poruke, std::vector<std::string>{"LogujSenaLeaderBord"});
    EXPECT_EQ(g->store().getString("leaderborad"), "sadasd");
    EXPECT_FALSE(F::zoviLeaderBoard);
    g->back();
    // Raised again on purpose: the flag alone would ask a second time, and the key stored by the
    // first request is what prevents it.
    F::zoviLeaderBoard = true;
    otvori();
    EXPECT_EQ(gp.poruke.size(), 1u) << "asked once per installation";
}

TEST_F(Hub, AReturnFromAGameOpensTheListAndItStaysOpen) {
    // Set before the scene loads, as a game does on its way out. The load uses it up, which the
    // last check confirms, so a later load will not open the list again.
    game::kontrolaEkranaFlags::izIgrica = true;
    glavna_fixture::otvori(*g);
    // A full second, so that anything closing the list some frames after the load would be caught.
    g->wait(1);
    EXPECT_TRUE(g->find("Ekran4"));
    EXPECT_TRUE(g->find("SobaIgra"));
    EXPECT_TRUE(F::paliMiniGamesizLevoMenija);
    EXPECT_FALSE(game::kontrolaEkranaFlags::izIgrica);
}

}  // namespace
