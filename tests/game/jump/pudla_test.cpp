// The player: bounces by the rule on every kind of platform, points and the climb bonus,
// steering and the wrap, the end of a run with the best score and the statistics, pause.
#include <cmath>

#include "engine/core/animation_animator.h"
#include "game/frame/shared_flags.h"
#include "jump_fixture.h"

namespace jump_test {
namespace {

// Plays the cat's run from start to end: bounces, points, steering, death, pause, revive and the
// return to other scenes. Setup lets half a second pass and then calls bezGeneratora, so the tests
// lay the platforms and monsters they need. She is placed with postavi or dropped with spusti, and
// the outcome is read from her speed, the static score and death flag, the store and the screens.
// Since the score is static, the tests set it or compare it before and after. Upgrade levels have
// to be in the store before the scene is loaded.
class Pudla : public JumpFixture, public ::testing::Test {
protected:
    void SetUp() override {
        otvori();
        g.wait(0.5);
        bezGeneratora();
    }
    float vy() { return telo().velocity().y; }
};

TEST_F(Pudla, StartsTheRunWithItsCountersAndTheGameFlag) {
    EXPECT_TRUE(game::KontrolaMackeFlags::UsaoUMiniIgricu);
    EXPECT_FALSE(game::Pudla::Mrtav);
    EXPECT_FLOAT_EQ(pudla->DuzinaRaketa, 5);
    EXPECT_NEAR(pudla->Granica, -2.8125f, 1e-3);
    EXPECT_TRUE(g.find("brojacAchivement"));
}

TEST_F(Pudla, DurationsFollowTheUpgradeLevels) {
    g.store().setInt("NivoStit", 4);
    g.store().setInt("NivoRaketa", 2);
    g.scene("jump");
    g.frames(1);
    // The fixture's pudla belongs to the earlier load, so the component is looked up again in the
    // new scene.
    auto* p = g.find("kobeGlavni")->getComponent<game::Pudla>();
    // Each duration is 5 seconds plus the stored level: level 4 gives 9, level 2 gives 7, and the
    // magnet with no level set stays at 5.
    EXPECT_FLOAT_EQ(p->DuzinaStit, 9);
    EXPECT_FLOAT_EQ(p->DuzinaRaketa, 7);
    EXPECT_FLOAT_EQ(p->DuzinaMagnet, 5);
}

// The bounce rule: falling, the platform at least 0.2 below her centre, less than 0.6 away in x.
TEST_F(Pudla, BouncesOnlyWhenFallingOntoAPlatformFromAbove) {
    struct Slucaj {
        const char* sta;
        float dx, visina, vy;
        bool odskok;
    };
    const Slucaj slucajevi[] = {
        {"straight down", 0, 1.2f, -6, true},
        {"near its edge", 0.55f, 1.2f, -6, true},
        {"0.6 or more to the side", 0.64f, 1.2f, -6, false},
        {"moving up through it", 0, -0.5f, 6, false},
        {"already level with it", 0, 0.15f, -3, false},
    };
    float y = 200;
    for (const Slucaj& s : slucajevi) {
        // Each case gets its own platform 20 units above the last, so she cannot land on one left
        // from an earlier case.
        y += 20;
        lozi("HolderObicnePlatforme", {0, y});
        const float poeni = game::Pudla::PoeniBroj;
        postavi({s.dx, y + s.visina}, {0, s.vy});
        g.frames(20);
        // A bounce starts at about 13.7, but gravity may have worn that down by the time the 20
        // frames are over. Points gained in the meantime therefore count as proof too.
        const bool odskocila = std::fabs(vy() - 13.7f) < 1.5f || game::Pudla::PoeniBroj > poeni;
        EXPECT_EQ(odskocila, s.odskok) << s.sta;
    }
}

TEST_F(Pudla, TheClimbBonusIsPaidOnceForEachPlatformTwoUnitsHigher) {
    // The three platforms stand 2 units apart in x, well beyond the 0.6 within which she lands, so
    // each drop meets the intended one.
    lozi("HolderObicnePlatforme", {0, 100});
    lozi("HolderObicnePlatforme", {2, 101});
    lozi("HolderObicnePlatforme", {-2, 103});
    // This is the height of the last platform that paid. It moves to 100 with the first payment
    // and stays there, since the one at 101 pays nothing, so the platform at 103 is measured
    // against 100.
    pudla->PozicijaPrethodnaPlatforma = 90;
    auto poeniZa = [&](float x, float y) {
        const float pre = game::Pudla::PoeniBroj;
        spusti({x, y});
        return game::Pudla::PoeniBroj - pre;
    };
    // The whole gain is the climb bonus. The two zeros that follow show that a bounce by itself
    // earns nothing.
    EXPECT_FLOAT_EQ(poeniZa(0, 100), 20);   // 10 above the last one that paid
    EXPECT_FLOAT_EQ(poeniZa(0, 100), 0);    // the same platform again
    EXPECT_FLOAT_EQ(poeniZa(2, 101), 0);    // only 1 higher
    EXPECT_FLOAT_EQ(poeniZa(-2, 103), 20);  // 3 higher
}

TEST_F(Pudla, DoublePointsDoubleEveryAwardTheFiveUnitOneToo) {
    pudla->Dupli = true;
    lozi("HolderObicnePlatforme", {0, 100});
    pudla->PozicijaPrethodnaPlatforma = 90;
    const float pre = game::Pudla::PoeniBroj;
    spusti({0, 100});
    // The bonus of 20 for the climb from 90 to 100 is paid twice over.
    EXPECT_FLOAT_EQ(game::Pudla::PoeniBroj - pre, 40);
    pudla->PozicijaZaPravljenje = 0;
    kontrola->vreme = -1;
    const float pre5 = game::Pudla::PoeniBroj;
    g.frames(3);  // she is far above the last request: one more request pays 8, doubled
    // The exact figure also shows that one request was made in the three frames; a second one
    // would have brought 32.
    EXPECT_FLOAT_EQ(game::Pudla::PoeniBroj - pre5, 16);
}

TEST_F(Pudla, SpeedStepsUpOverSixStepsAndAReversalFirstStops) {
    pudla->RightMove();
    float brzine[7];
    for (float& b : brzine) {
        // Each step of 0.02 brings one change of 0.1. Six steps reach 0.6, and the seventh entry
        // shows that the speed stays there.
        g.engine().step(0.02);
        b = pudla->moveSpeed;
    }
    EXPECT_NEAR(brzine[0], 0.1f, 1e-4);
    EXPECT_NEAR(brzine[5], 0.6f, 1e-4);
    EXPECT_NEAR(brzine[6], 0.6f, 1e-4);
    pudla->LeftMove();
    g.engine().step(0.02);
    // The first step after turning round drops the speed from 0.6 straight to 0, and the next one
    // starts the other way at -0.1.
    EXPECT_FLOAT_EQ(pudla->moveSpeed, 0);
    g.engine().step(0.02);
    EXPECT_NEAR(pudla->moveSpeed, -0.1f, 1e-4);
    pudla->StopMove();
    g.engine().step(0.02);
    EXPECT_FLOAT_EQ(pudla->moveSpeed, 0);
}

TEST_F(Pudla, LeavingOneEdgeSheComesBackAtTheOther) {
    postavi({pudla->Granica + 0.02f, 300}, {0, 0});
    pudla->LeftMove();
    g.frames(3);
    // Granica is the left edge and negative, so the right edge is its opposite. The 0.1 allows for
    // the distance she goes on moving left in the frames after the jump across.
    EXPECT_NEAR(polozaj().x, -pudla->Granica, 0.1f);
    pudla->RightMove();
    g.frames(20);
    EXPECT_LT(polozaj().x, 0);  // through the right edge and in again on the left
}

TEST_F(Pudla, TheArrowKeysAndADSteerAsTheButtonsDo) {
    const float x0 = polozaj().x;
    drzi(engine::Key::Right, 0.3);
    const float x1 = polozaj().x;
    EXPECT_GT(x1, x0 + 0.3f);
    drzi(engine::Key::A, 0.3);
    EXPECT_LT(polozaj().x, x1 - 0.3f);
    // Once the key is let go the direction goes back to 0, so she does not keep drifting.
    EXPECT_FLOAT_EQ(pudla->moveDirection, 0);
    // The on-screen button: held, then let go.
    ASSERT_TRUE(g.press("RightButton"));
    g.frames(2);
    EXPECT_FLOAT_EQ(pudla->moveDirection, 1);
    g.release();
    g.frames(1);
    EXPECT_FLOAT_EQ(pudla->moveDirection, 0);
}

TEST_F(Pudla, AFakePlatformBreaksUnderHerAndHoldsCharacterOne) {
    engine::GameObject* l = lozi("HolderLaznePlatforme", {0, 150});
    const float pre = game::Pudla::PoeniBroj;
    postavi({0, 151}, {0, -6});
    g.frames(12);
    // The break itself pays 8 points, though it gives her no bounce.
    EXPECT_FLOAT_EQ(game::Pudla::PoeniBroj - pre, 8);
    EXPECT_LT(vy(), -6);  // she falls through
    // The animator sits on the child PlatformaLazna, not on the object the holder hands out.
    auto* anim = l->transform().find("PlatformaLazna")->gameObject().getComponent<engine::Animator>();
    g.frames(5);
    EXPECT_EQ(anim->currentStateName(), "Pukla");

    // With this character the same kind of platform carries her like a plain one, throwing her up
    // at about 13.7.
    pudla->BrojkaPudlica = 1;
    lozi("HolderLaznePlatforme", {0, 180});
    spusti({0, 180});
    EXPECT_NEAR(vy(), 13.7f, 1.0f);
}

TEST_F(Pudla, AMonsterFromBelowIsHarmlessUnderAShieldAndEndsTheRunWithout) {
    lozi("MonsteriSve", {0, 120});
    pudla->PokupljenStit = true;
    float pre = game::Pudla::PoeniBroj;
    postavi({0, 118.5f}, {0, 8});
    g.frames(10);
    EXPECT_FALSE(game::Pudla::Mrtav);
    // Meeting the monster under the shield even pays, 11 points in all.
    EXPECT_FLOAT_EQ(game::Pudla::PoeniBroj - pre, 11);

    pudla->PokupljenStit = false;
    // The second monster stands 20 units higher and off to the side, clear of the first.
    lozi("MonsteriSve", {1.5f, 140});
    postavi({1.5f, 138.5f}, {0, 8});
    g.frames(10);
    EXPECT_TRUE(game::Pudla::Mrtav);
    // A death by a monster is counted under its own key and leaves the count of missed platforms
    // at 0.
    EXPECT_EQ(g.store().getInt("JumpedInMonster"), 1);
    EXPECT_EQ(g.store().getInt("MissedPlatform"), 0);
    EXPECT_TRUE(g.find("GameOverEkran"));
    EXPECT_TRUE(game::KontrolaMackeFlags::PoceoDaIgraMiniIgricu);
}

TEST_F(Pudla, AStompPaysAndSendsTheMonsterBack) {
    engine::GameObject* m = lozi("MonsteriSve", {0, 120});
    const float pre = game::Pudla::PoeniBroj;
    // She comes down on the monster from above here. Rising into one without a shield, as in the
    // test before, ends the run.
    spusti({0, 120.5f});
    EXPECT_FALSE(game::Pudla::Mrtav);
    EXPECT_FALSE(m->activeSelf());
    EXPECT_GE(game::Pudla::PoeniBroj - pre, 24);
}

TEST_F(Pudla, FallingOnTheDeathLineEndsTheRunAsAMissedPlatform) {
    g.store().setInt("PoeniBroj", 50);
    g.store().setFloat("AverageScore", 10);
    g.store().setInt("TotalGamesPlayed", 1);
    // The score equals the stored best. With an average of 10 over one game, a second game of 50
    // makes (10 + 50) / 2 = 30.
    game::Pudla::PoeniBroj = 50;
    const float linija = g.find("KrajIgre")->transform().position().y;
    postavi({0, linija + 1}, {0, -5});
    g.frames(20);
    ASSERT_TRUE(game::Pudla::Mrtav);
    EXPECT_FALSE(pudla->UbioGaMonster);
    EXPECT_EQ(g.store().getInt("MissedPlatform"), 1);
    EXPECT_EQ(g.store().getInt("TotalGamesPlayed"), 2);
    EXPECT_NEAR(g.store().getFloat("AverageScore"), 30, 1e-3);
    // The half second spent in setup already counts as playing time, which is what this limit
    // rests on.
    EXPECT_GT(g.store().getFloat("LastPlayTime"), 0.4f);
    // A score equal to the best is no new best: the best stays and is shown.
    EXPECT_EQ(g.store().getInt("PoeniBroj"), 50);
    EXPECT_EQ(g.find("HighScoreText")->getComponent<engine::TextRenderer>()->text, "50");
    EXPECT_EQ(g.find("ScoreText")->getComponent<engine::TextRenderer>()->text, "50");
}

TEST_F(Pudla, ABetterScoreIsTheNewBest) {
    g.store().setInt("PoeniBroj", 10);
    game::Pudla::PoeniBroj = 73;
    // Ends the run directly, with no fall or monster, so only the handling of the score is tested.
    pudla->PoginuoSiSkroz();
    EXPECT_EQ(g.store().getInt("PoeniBroj"), 73);
    EXPECT_EQ(g.find("HighScoreText")->getComponent<engine::TextRenderer>()->text, "73");
}

TEST_F(Pudla, PauseFreezesHerAndResumeGivesBackHerSpeed) {
    postavi({0, 300}, {0, 7.5f});
    g.frames(1);
    ASSERT_TRUE(g.tap("PauzaDugme"));
    g.frames(2);
    const float v = pudla->BrzinaVel.y;
    EXPECT_GT(v, 0);
    // Pause raises Mrtav as well, so this flag alone does not tell that she has died. Resume has
    // to lower it again.
    EXPECT_TRUE(game::Pudla::Mrtav);
    EXPECT_FLOAT_EQ(g.engine().time().timeScale, 0);
    ASSERT_TRUE(g.find("PauzaEkran"));
    EXPECT_FALSE(g.find("HUD"));
    const float y = polozaj().y;
    // With the time scale at 0 a whole second of frames must not move her at all, hence the exact
    // comparison of y.
    g.wait(1);
    EXPECT_FLOAT_EQ(polozaj().y, y);
    ASSERT_TRUE(g.tap("Resume"));
    g.frames(1);
    EXPECT_FALSE(game::Pudla::Mrtav);
    EXPECT_FLOAT_EQ(g.engine().time().timeScale, 1);
    // The speed put aside in BrzinaVel when the pause began is handed back on resume; otherwise
    // she would start again from a standstill.
    EXPECT_NEAR(vy(), v, 0.45f);  // one physics step of gravity at most
    EXPECT_TRUE(g.find("HUD"));
    EXPECT_FALSE(g.find("PauzaEkran"));
}

TEST_F(Pudla, TheBackKeyPausesAndResumes) {
    g.back();
    g.frames(1);
    EXPECT_TRUE(g.find("PauzaEkran"));
    g.back();
    g.frames(1);
    EXPECT_FALSE(g.find("PauzaEkran"));
    EXPECT_FALSE(game::Pudla::Mrtav);
    // A pause coming from the host opens the same menu as the back key.
    g.host().pause(true);
    g.frames(1);
    EXPECT_TRUE(g.find("PauzaEkran"));
}

TEST_F(Pudla, QuitOnThePauseMenuLandsInTheHub) {
    g.back();
    g.frames(1);
    ASSERT_TRUE(g.tap("Quit"));
    g.frames(3);
    EXPECT_EQ(g.engine().scene().name, "glavna");
    // The main scene was entered from a game: its screen switcher turns to the mini-game list.
    EXPECT_TRUE(g.logged("Da li se vracam iz MINI IGRICA True"));
    // The flag has done its work once the hub has read it. Left up, it would send a later visit to
    // the mini-game list again.
    EXPECT_FALSE(game::kontrolaEkranaFlags::izIgrica);
}

TEST_F(Pudla, RestartOnThePauseMenuBeginsAgain) {
    // The score is static and outlives the scene, so a fresh load alone would keep the 99. The
    // time scale, which the pause set to 0, has to be put back too.
    game::Pudla::PoeniBroj = 99;
    g.back();
    g.frames(1);
    ASSERT_TRUE(g.tap("Restart"));
    g.frames(3);
    EXPECT_EQ(g.engine().scene().name, "jump");
    EXPECT_FLOAT_EQ(game::Pudla::PoeniBroj, 0);
    EXPECT_FLOAT_EQ(g.engine().time().timeScale, 1);
}

TEST_F(Pudla, TheReviveLiftsHerShieldedAndLaysOnlyPlainPlatforms) {
    pudla->PoginuoSiSkroz();
    ASSERT_TRUE(game::Pudla::Mrtav);
    pudla->Ozivi();
    g.frames(2);
    EXPECT_FALSE(game::Pudla::Mrtav);
    // While this flag is up the generator lays just the three plain flying platforms, which the
    // generator tests check with the same flag.
    EXPECT_TRUE(pudla->Ozivljavanje);
    EXPECT_TRUE(pudla->PokupljenStit);
    // More than twice the speed of an ordinary bounce.
    EXPECT_GT(vy(), 30);
    EXPECT_TRUE(g.find("HoverManja"));
    g.wait(2.1);
    EXPECT_FALSE(pudla->Ozivljavanje);
    EXPECT_FALSE(pudla->PokupljenStit);
}

}  // namespace
}  // namespace jump_test
