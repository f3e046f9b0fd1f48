// The shared pause and end screens, best scores and the object pool.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/store/store.h"
#include "game/minigames/arcade/arcade.h"
#include "game/minigames/arcade/bazen_objekata.h"
#include "game/minigames/arcade/ekrani.h"
#include "game/minigames/arcade_kit_fixture.h"

namespace {

using arcade_fixture::Kit;
using F = game::kontrolaEkranaFlags;

// Both ways out run on one fixture, so the second round pauses the game that the first has just
// resumed. The failure message prints false for the Resume button and true for the back key.
TEST_F(Kit, ResumeAndTheBackKeyTakeThePauseAwayWithTimeBackToOne) {
    for (bool saTasterom : {false, true}) {
        pauziraj();
        ASSERT_EQ(g->engine().time().timeScale, 0);
        if (saTasterom) g->back();
        else ASSERT_TRUE(g->tap("Resume"));
        EXPECT_EQ(g->engine().time().timeScale, 1) << saTasterom;
        EXPECT_FALSE(pauza->activeSelf());
        EXPECT_TRUE(hud->activeSelf());
    }
}

TEST_F(Kit, UnderAnInterstitialTheBackKeyOnlyAsksTheHostToCloseIt) {
    auto& host = arcade_fixture::slusalac(*g, "Komunikacija");
    pauziraj();
    // The flag is static and stays set for both halves of the test: first over the pause screen,
    // then over the end screen.
    game::KomunikacijaFlags::Chartboost = true;
    g->back();
    EXPECT_TRUE(pauza->activeSelf());
    EXPECT_EQ(g->engine().time().timeScale, 0);
    // and no tap gets through to a button meanwhile
    g->tap("Resume");
    EXPECT_TRUE(pauza->activeSelf());
    EXPECT_TRUE(g->logged("blokiran klik zbog chartboost"));
    // The end screen is switched on directly, without Resume, so the second half starts with the
    // flag still set and the scene still loaded.
    pauza->setActive(false);
    kraj->setActive(true);
    g->frames(1);
    g->back();
    EXPECT_EQ(g->engine().scene().name, "prvaScena");
    EXPECT_FALSE(F::izIgrica);
    // One message for each back key press, 1 on the pause screen and 1 on the end screen. The
    // blocked tap on Resume adds none.
    EXPECT_EQ(std::count(host.poruke.begin(), host.poruke.end(), "SkloniChartboost"), 2);
}

TEST_F(Kit, PauseRestartAndQuitLeaveAtOnceWithTimeBackToOne) {
    pauziraj();
    ASSERT_TRUE(g->tap("Restart"));
    EXPECT_EQ(g->engine().time().timeScale, 1);
    EXPECT_EQ(g->engine().scene().name, "prvaScena");
    // Restart loads the scene that was already open, so its name cannot show that anything
    // happened. The pause screen, active a moment ago, no longer being found does.
    EXPECT_EQ(g->engine().find("PauseEkran"), nullptr) << "the scene was loaded again";
    EXPECT_FALSE(F::izIgrica);

    // Called by hand because gtest runs it only once before the body, and the Restart above has
    // replaced the scene that was paused.
    SetUp();
    pauziraj();
    ASSERT_TRUE(g->tap("Quit"));
    EXPECT_EQ(g->engine().time().timeScale, 1);
    EXPECT_EQ(g->engine().scene().name, "glavna");
}

TEST_F(Kit, EndScreenQuitWaitsAFifthOfASecondAndAsksForAnAd) {
    // The listeners have to be there before the end screen is switched on, since showing it
    // already sends messages. Each is kept as the method name, a space and the argument.
    auto& host = arcade_fixture::slusalac(*g, "Komunikacija");
    auto& sdk = arcade_fixture::slusalac(*g, "AndroidObj");
    auto* k = kraj->getComponent<game::KrajIgrice>();
    // Set before activation, because the name becomes the argument of the event sent when the
    // screen appears.
    k->imeIgre = "Kraj Flappy";
    kraj->setActive(true);
    g->frames(1);
    // Comparing the whole list also proves that nothing else was sent.
    EXPECT_EQ(sdk.poruke, std::vector<std::string>{"CallGameOver"});
    EXPECT_EQ(host.poruke, std::vector<std::string>{"FlurryDogadjaj Kraj Flappy"});
    ASSERT_TRUE(g->tap("Quit"));
    EXPECT_TRUE(F::izIgrica);
    EXPECT_EQ(host.poruke.back(), "Reklame KrajMiniIgrice");
    // Steps a frame at a time to catch the moment of the change. The limit of 1 s makes a Quit
    // that never leaves fail below instead of hanging, and the tolerance of 0.04 s is a little
    // over two frames at 60 a second.
    const double t0 = g->engine().time().time;
    while (g->engine().scene().name == "prvaScena" && g->engine().time().time - t0 < 1) g->frames(1);
    EXPECT_EQ(g->engine().scene().name, "glavna");
    EXPECT_NEAR(g->engine().time().time - t0, 0.2, 0.04);
}

TEST_F(Kit, EndScreenBackKeyQuitsAtOnceAndRestartReloads) {
    kraj->setActive(true);
    g->frames(1);
    g->back();
    EXPECT_TRUE(F::izIgrica);
    // No frames are run after the key: unlike the Quit button, it does not wait 0.2 s.
    EXPECT_EQ(g->engine().scene().name, "glavna");

    SetUp();
    kraj->setActive(true);
    g->frames(1);
    ASSERT_TRUE(g->tap("Restart"));
    EXPECT_EQ(g->engine().scene().name, "prvaScena");
    EXPECT_EQ(g->engine().find("KrajEkran"), nullptr);
}

TEST_F(Kit, AReleaseOverAnotherButtonDoesNothing) {
    pauziraj();
    ASSERT_TRUE(g->press("Restart"));
    // Lets the press land on Restart before the pointer moves off it.
    g->frames(1);
    ASSERT_TRUE(g->move("Quit"));
    g->release();
    g->frames(2);
    // A Restart would keep the scene name and only lose the pause screen, while a Quit would
    // change the name, so both checks are needed.
    EXPECT_TRUE(pauza->activeSelf());
    EXPECT_EQ(g->engine().scene().name, "prvaScena");
}

// ---- best scores ----

TEST(BestScore, DamagedOrNegativeBestsReadAsZeroWithOneLogLine) {
    harness::TestGame g;
    g.launch();
    engine::Engine& e = g.engine();
    // One row is a way to leave the save, the score it must read as, and whether the read must
    // log.
    struct Case {
        const char* name;
        void (*write)(engine::Store&);
        int expect;
        bool logs;
    };
    // A missing key is normal and stays silent. A value of the wrong type is not converted: 2.5
    // reads as 0, not 2.
    const Case cases[] = {
        {"absent", [](engine::Store&) {}, 0, false},
        {"a number", [](engine::Store& s) { s.setInt("HighScoreFlappy", 17); }, 17, false},
        {"a text", [](engine::Store& s) { s.setString("HighScoreFlappy", "sedam"); }, 0, true},
        {"a fraction", [](engine::Store& s) { s.setFloat("HighScoreFlappy", 2.5f); }, 0, true},
        {"negative", [](engine::Store& s) { s.setInt("HighScoreFlappy", -4); }, 0, true},
    };
    for (const Case& c : cases) {
        g.store().deleteKey("HighScoreFlappy");
        c.write(g.store());
        // Several rows in a row expect the same log line, so each read is judged from its own
        // mark.
        e.log().mark();
        EXPECT_EQ(game::arcade::ucitajNajbolji(e, "HighScoreFlappy"), c.expect) << c.name;
        EXPECT_EQ(g.logged("best score \"HighScoreFlappy\""), c.logs) << c.name;
    }
}

TEST(BestScore, OnlyABetterScoreIsStoredAndABestIsNeverLowered) {
    harness::TestGame g;
    g.launch();
    engine::Engine& e = g.engine();
    int best = 0;
    EXPECT_TRUE(game::arcade::sacuvajNajbolji(e, "HighScoreVocke", best, 5));
    EXPECT_EQ(g.store().getInt("HighScoreVocke"), 5);
    EXPECT_FALSE(game::arcade::sacuvajNajbolji(e, "HighScoreVocke", best, 5)) << "equal is not a new best";
    EXPECT_FALSE(game::arcade::sacuvajNajbolji(e, "HighScoreVocke", best, 3));
    EXPECT_EQ(g.store().getInt("HighScoreVocke"), 5);
    // a higher best already in the save (another run) stays
    g.store().setInt("HighScoreVocke", 40);
    // 12 beats the 5 saved earlier but not the 40 now in the store, so nothing is written. The
    // caller's best is passed by reference and comes back raised to 40.
    EXPECT_FALSE(game::arcade::sacuvajNajbolji(e, "HighScoreVocke", best, 12));
    EXPECT_EQ(g.store().getInt("HighScoreVocke"), 40);
    EXPECT_EQ(best, 40);
}

// ---- the pool ----

TEST(Pool, HandsOutInactiveChildrenAndFollowsItsRuleWhenAllAreBusy) {
    harness::TestGame g;
    g.launchFirst();
    g.engine().findIncludingInactive("Komunikacija")->setActive(false);
    engine::Engine& e = g.engine();
    // Builds a pool of three inactive children with a limit of 4, so there is room for exactly one
    // more object.
    auto napravi = [&](const char* pravilo) {
        engine::GameObject& b = e.createObject(std::string("Bazen") + pravilo);
        for (int i = 0; i < 3; ++i) e.createObject("Stvar" + std::to_string(i), &b).setActive(false);
        auto& p = e.addComponent<game::BazenObjekata>(b);
        p.kadNemaSlobodnog = pravilo;
        p.najvise = 4;
        return &p;
    };
    // Takes until the pool returns null. Switching each object on is what marks it as busy, and
    // the break at 11 objects ends the loop for a pool that never runs out.
    auto uzmiSve = [](game::BazenObjekata* p) {
        std::vector<engine::GameObject*> out;
        while (engine::GameObject* o = p->Uzmi()) {
            o->setActive(true);
            out.push_back(o);
            if (out.size() > 10) break;
        }
        return out;
    };
    auto* nista = napravi("nista");
    EXPECT_EQ(uzmiSve(nista).size(), 3u);
    EXPECT_TRUE(g.logged("has no free object"));
    auto* novi = napravi("novi");
    // The three children and one new object make 4; the next request gets null.
    EXPECT_EQ(uzmiSve(novi).size(), 4u) << "grows up to najvise";
    auto* stari = napravi("najstariji");
    std::vector<engine::GameObject*> prvi;
    // Taken by hand, since this rule reuses objects instead of returning null and uzmiSve would
    // run to its break.
    for (int i = 0; i < 3; ++i) {
        prvi.push_back(stari->Uzmi());
        prvi.back()->setActive(true);
    }
    EXPECT_EQ(stari->slobodnih(), 0);
    EXPECT_EQ(stari->Uzmi(), prvi[0]) << "the one taken longest ago comes back";
    // The reused object is switched off first, so the caller gets it inactive like any other.
    EXPECT_FALSE(prvi[0]->activeSelf());
}

}  // namespace
