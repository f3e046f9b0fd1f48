// Cat-vs-spikes: the difficulty table, the bounces and their spikes, the walls' random orders,
// the help item, the colour cycles, the end of a run and the best score, the taps that play, and
// a bot that plays it.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/animation_animator.h"
#include "game/frame/shared_flags.h"
#include "game/minigames/catvsspikes/destroy_effect.h"
#include "game/minigames/catvsspikes/menjanje_boja.h"
#include "game/minigames/catvsspikes/spikes_fixture.h"

namespace {

using game::KontrolaRibe;
using spikes_test::Dojava;
using spikes_test::SpikesBot;
using spikes_test::SpikesFixture;
using Boje = game::menjanjePozadineKamere;

// The game object g is built once per test along with the fixture, so a test that calls open()
// again reloads the scene inside the same game. The store and the static flags carry over between
// those openings, while macka, k, rb and prepreke are looked up afresh by each open().
struct Spikes : SpikesFixture, ::testing::Test {};

// ---- the difficulty table --------------------------------------------------------------------

TEST(SpikesDifficulty, RowsAtTheirBorders) {
    struct Row {
        int skor;
        int najmanje, najvise;
        float brzina;
    };
    // The rows come in pairs, the first and the last score of each band, so a border moved by one
    // point fails. Only 16 to 25 leaves the number of spikes to chance. From 75 to 76 the speed
    // changes but the count stays at 8.
    const Row rows[] = {{0, 1, 1, 3},      {1, 1, 1, 3},      {2, 2, 2, 3},     {5, 2, 2, 3},     {6, 3, 3, 3},
                        {10, 3, 3, 3},     {11, 4, 4, 3},     {15, 4, 4, 3},    {16, 5, 6, 3},    {25, 5, 6, 3},
                        {26, 6, 6, 3.25f}, {30, 6, 6, 3.25f}, {31, 7, 7, 3.5f}, {50, 7, 7, 3.5f}, {51, 8, 8, 3.75f},
                        {75, 8, 8, 3.75f}, {76, 8, 8, 4},     {300, 8, 8, 4}};
    for (const Row& r : rows) {
        // The picker stands in for the random draw, and its upper bound is exclusive. Returning a
        // gives the smallest count and b - 1 the largest: a draw over 5 and 7 yields 5 and 6, the
        // two ends of the row for score 16.
        const auto low = KontrolaRibe::tezina(r.skor, [](int a, int) { return a; });
        const auto high = KontrolaRibe::tezina(r.skor, [](int, int b) { return b - 1; });
        EXPECT_EQ(low.brojPrepreka, r.najmanje) << r.skor;
        EXPECT_EQ(high.brojPrepreka, r.najvise) << r.skor;
        EXPECT_FLOAT_EQ(low.brzina, r.brzina) << r.skor;
    }
}

// ---- waiting, the first tap and bounces ------------------------------------------------------

TEST_F(Spikes, SheWaitsFrozenUntilTheFirstTap) {
    // The flag is static and may still be set from an earlier test, so it is cleared here; finding
    // it true after open() then proves that opening the scene set it.
    game::KontrolaMackeFlags::UsaoUMiniIgricu = false;
    open();
    EXPECT_TRUE(game::KontrolaMackeFlags::UsaoUMiniIgricu);
    EXPECT_FALSE(KontrolaRibe::KrajIgre);
    const engine::Vec3 p = macka->transform().position();
    g.wait(1.0);
    // Exact equality is meant: not even one step of gravity may reach her during the second of
    // waiting.
    EXPECT_EQ(macka->transform().position().y, p.y);
    EXPECT_TRUE(g.find("Objashnjenje"));
    EXPECT_FALSE(g.find("Progres"));
    EXPECT_TRUE(macka->getComponent<engine::Animator>()->getBool("Idle"));
    tap();
    EXPECT_TRUE(k->pocniIgru);
    EXPECT_FALSE(g.find("Objashnjenje"));
    EXPECT_TRUE(g.find("Progres"));
    g.wait(0.2);
    // At the starting speed of 3, 0.2 seconds carry her about 0.6 units, so 0.4 leaves room for a
    // few frames of delay.
    EXPECT_GT(macka->transform().position().x, p.x + 0.4f);
    EXPECT_LT(macka->transform().position().y, p.y);  // falling
}

TEST_F(Spikes, BouncesCountTheRightWallsNewScoreAndTheLeftWallsOld) {
    open();
    k->pomoc = nullptr;  // no help items: every point here is a wall's
    SpikesBot bot(g);
    // First bounce, off the right wall: the point first, then the table at score 1.
    ASSERT_EQ(bot.igraj(5.0, 1), 1);
    // A bounce prepares the wall she now flies towards, so the right wall sets the left wall's
    // count, and the sign of brzXosa turns negative for flying left.
    EXPECT_EQ(prepreke->brojPreprekaLevo, 1);
    EXPECT_FLOAT_EQ(k->brzXosa, -3);
    // Spikes slide rather than jump into place, and van() counts one as soon as it stands 0.01
    // inside its hidden position. The wait lets the new ones come out and the old ones go back in
    // before counting.
    g.wait(0.35);
    EXPECT_EQ(van(false), 1);
    // Second, off the left wall: the table at score 1 (before the point), one spike again.
    ASSERT_EQ(bot.igraj(5.0, 2), 2);
    // The score is already 2 here, but the left wall read the table while it was still 1. Had it
    // read 2, the count would be 2, so this line pins down the order of reading and scoring.
    EXPECT_EQ(prepreke->brojPreprekaDesno, 1);
    EXPECT_FLOAT_EQ(k->brzXosa, 3);
    g.wait(0.35);
    EXPECT_EQ(van(true), 1);
    EXPECT_EQ(van(false), 0);  // the wall she left has slid its spike back
    // Third, off the right wall at score 3: two spikes.
    ASSERT_EQ(bot.igraj(5.0, 3), 3);
    // The right wall adds its point before reading, so it sees 3, which lies in the band from 2 to
    // 5.
    EXPECT_EQ(prepreke->brojPreprekaLevo, 2);
    g.wait(0.35);
    EXPECT_EQ(van(false), 2);
    EXPECT_EQ(van(true), 0);
}

TEST_F(Spikes, ANewSpeedIsFeltOnlyAfterTheNextBounce) {
    open();
    k->pomoc = nullptr;  // no help items: every point here is a wall's
    SpikesBot bot(g);
    ASSERT_EQ(bot.igraj(5.0, 1), 1);  // now flying left
    k->progress = 25;                 // the left wall's bounce reads 25: speed 3 still
    ASSERT_EQ(bot.igraj(5.0, 26), 26);
    // The left wall read 25, the last score at speed 3, and only then raised it to 26. Reading 26
    // would have chosen 3.25.
    EXPECT_FLOAT_EQ(k->brzXosa, 3);
    g.frames(3);
    EXPECT_NEAR(rb->velocity().x, 3, 1e-3);
    ASSERT_EQ(bot.igraj(5.0, 27), 27);  // the right wall reads 27: 3.25 chosen, 3 flown
    // brzXosa holds the speed chosen for later, while the body still flies with the one chosen a
    // bounce earlier. The velocity check below must therefore see 3 and not 3.25.
    EXPECT_FLOAT_EQ(k->brzXosa, -3.25f);
    g.frames(3);
    EXPECT_NEAR(rb->velocity().x, -3, 1e-3);
    ASSERT_EQ(bot.igraj(5.0, 28), 28);
    g.frames(3);
    // The speed chosen at 27 reaches the body only with this bounce, off the left wall, with the
    // sign turned for flying right.
    EXPECT_NEAR(rb->velocity().x, 3.25f, 1e-3);
}

TEST_F(Spikes, TouchingTheWallSheHasJustLeftIsNoNewPoint) {
    open();
    SpikesBot bot(g);
    ASSERT_EQ(bot.igraj(5.0, 1), 1);
    // The play id is taken after the real bounce, so an unchanged id later means the wall's sound
    // did not play a second time.
    const uint64_t zid = plays("Zid");
    // She is already flying left, so she has to be pushed back by hand to meet the same wall twice
    // in a row.
    rb->setVelocity({4, 2});  // back into the right wall
    g.wait(0.3);
    EXPECT_EQ(k->progress, 1);
    EXPECT_EQ(plays("Zid"), zid);
    EXPECT_EQ(prepreke->brojPreprekaLevo, 1);
}

// ---- the walls' orders ---------------------------------------------------------------------

TEST_F(Spikes, EveryPlaceIsOutEquallyOftenAndEachOrderIsAPermutation) {
    open();
    // Three places of eleven over 11000 shuffles make 3000 expected showings for each place. The
    // tolerance of 7 percent is 210, more than four standard deviations of a fair shuffle (about
    // 47), so chance alone will hardly fail it.
    const int kPuta = 11000, kKoliko = 3;
    // This map hides the fixture's van() inside the test, so the method cannot be called by its
    // bare name here.
    std::map<int, int> van;
    for (int n = 0; n < kPuta; ++n) {
        g.engine().send("Prepreke", "NapraviNizDesno");
        std::set<int> mesta(game::PreprekeLevoDesno::nizindekasaDesno.begin(),
                            game::PreprekeLevoDesno::nizindekasaDesno.end());
        // A set drops duplicates, so eleven entries mean that no place occurs twice in the order.
        ASSERT_EQ(mesta.size(), 11u);
        // Only the front of the order counts, because the first entries name the places whose
        // spikes come out.
        for (int i = 0; i < kKoliko; ++i)
            van[game::PreprekeLevoDesno::nizindekasaDesno[static_cast<std::size_t>(i)]] += 1;
    }
    const double ocekivano = double(kPuta) * kKoliko / 11;
    for (int m = 0; m < 11; ++m) EXPECT_NEAR(van[m], ocekivano, ocekivano * 0.07) << "place " << m;
}

TEST_F(Spikes, OnlyTheWallAboutToShowSpikesIsReordered) {
    open();
    g.engine().send("Prepreke", "kolikoPreprekaLevo", 4);
    g.wait(0.4);
    // This has to be a copy: the order is static, and a reference would follow any reshuffle and
    // make the comparison below pass without proving anything.
    const auto levo = game::PreprekeLevoDesno::nizindekasaLevo;
    EXPECT_EQ(van(false), 4);
    g.engine().send("Prepreke", "kolikoPreprekaDesno", 3);
    // Checked with no frame in between, so a reshuffle done within the call itself would be seen.
    EXPECT_EQ(game::PreprekeLevoDesno::nizindekasaLevo, levo);
    g.wait(0.1);  // not yet out, the left ones already going in
    EXPECT_EQ(van(true), 0);
    g.wait(0.3);
    EXPECT_EQ(van(false), 0);
    EXPECT_EQ(van(true), 3);
    for (int i = 0; i < 3; ++i) {
        // The order holds place numbers, and those numbers end the names of the spikes. If the
        // order starts 7, 2, 9, then PreprekaDesno7, PreprekaDesno2 and PreprekaDesno9 are the
        // ones that must be out.
        const int mesto = game::PreprekeLevoDesno::nizindekasaDesno[static_cast<std::size_t>(i)];
        const float x = g.find("PreprekaDesno" + std::to_string(mesto))->transform().position().x;
        EXPECT_LT(x, SpikesBot::kSkriven - 0.3f) << mesto;
    }
}

// ---- the help item -------------------------------------------------------------------------

TEST_F(Spikes, TheHelpItemIsWorthOnePointOnceAndAtFourItStepsTheColours) {
    open();
    tap();
    // Starting from 4, the item's single point makes 5, a score at which the colours step, so one
    // pick-up checks both effects.
    k->progress = 4;
    k->PostaviPomoc(true);
    engine::GameObject* item = g.find("Pomoc(Clone)");
    ASSERT_TRUE(item);
    // The item's own place is saved before the test drags it onto her, because the floating text
    // is later expected there and not where the two met.
    const engine::Vec3 gde = item->transform().position();
    EXPECT_GE(gde.x, 1.5f);
    EXPECT_LE(gde.x, 1.9f);
    const uint64_t bombona = plays("Bombonica");
    item->transform().setPosition(macka->transform().position());
    g.frames(3);
    EXPECT_EQ(k->progress, 5);
    // Play ids are compared as a difference, so exactly one new play is demanded whatever was
    // played before.
    EXPECT_EQ(plays("Bombonica") - bombona, 1u);
    EXPECT_EQ(Boje::brojac, 1);  // the colour step of point 5
    // Held against her, it is not taken again.
    g.find("Pomoc(Clone)")->transform().setPosition(macka->transform().position());
    g.frames(5);
    EXPECT_EQ(k->progress, 5);
    // The item outlives the pick-up for a short while, which is why the lines above could still
    // find it and hold it against her.
    g.wait(0.25);
    EXPECT_FALSE(g.find("Pomoc(Clone)"));
    ASSERT_TRUE(g.find("Tekst(Clone)"));
    EXPECT_NEAR(g.find("Tekst(Clone)")->transform().position().x, gde.x, 1e-4);
    // uzmiNovcic stays false for as long as the text is up and is true again once the text has
    // gone.
    EXPECT_FALSE(k->uzmiNovcic);
    g.wait(1.05);
    EXPECT_FALSE(g.find("Tekst(Clone)"));
    EXPECT_TRUE(k->uzmiNovcic);
}

TEST_F(Spikes, AHelpItemAppearsOnlyWhenNoneIsThere) {
    open();
    tap();
    k->PostaviPomoc(false);
    const engine::Vec3 prva = g.find("Pomoc(Clone)")->transform().position();
    EXPECT_LE(prva.x, -1.5f);
    // The right side would put an item at x 1.5 or more, so finding the old position on the left
    // shows that the second request left the first item where it was.
    k->PostaviPomoc(true);
    EXPECT_EQ(g.find("Pomoc(Clone)")->transform().position(), prva);
}

// ---- colours -------------------------------------------------------------------------------

TEST_F(Spikes, TheColourCycleRunsTwentyFourStepsOverTwentyFiveColours) {
    open();
    EXPECT_EQ(Boje::brojac, 0);
    EXPECT_EQ(Boje::brojac1, 1);
    auto* kamera = g.find("Main Camera")->getComponent<Boje>();
    for (int korak = 1; korak <= 25; ++korak) {
        g.engine().send("Main Camera", "PromeniBojuPozadine", korak * 5);
        // brojac is the colour a blend starts from and brojac1 the one it ends on, always the
        // next. Step 23 blends 23 to 24, the last colour; step 24 starts over with 0 to 1, and
        // step 25 goes 1 to 2. So 24 steps pass through 25 colours.
        const int od = korak == 24 ? 0 : (korak <= 23 ? korak : korak - 24);
        EXPECT_EQ(Boje::brojac, od) << korak;
        EXPECT_EQ(Boje::brojac1, od + 1) << korak;
        // The blend needs about a second. After 1.1 the background must equal the target colour
        // exactly, and the flag for a running blend must be down.
        g.wait(1.1);
        EXPECT_EQ(g.find("Main Camera")->getComponent<engine::Camera>()->backgroundColor,
                  kamera->boja[static_cast<std::size_t>(od + 1)])
            << korak;
        EXPECT_FALSE(Boje::menjanjebojePrepreka);
    }
    auto* prepreka = g.find("PreprekaDesno0")->getComponent<engine::SpriteRenderer>();
    auto* boje = g.find("BojePrepreka")->getComponent<game::menjanjePozadinePrepreka>();
    // The last step, 25, ended on colour 2, and the spikes and the ceiling take the same index
    // from a table of their own.
    EXPECT_EQ(prepreka->material.color, boje->boja[2]);
    EXPECT_EQ(g.find("gore")->getComponent<engine::SpriteRenderer>()->material.color, boje->boja[2]);
}

// ---- the end -------------------------------------------------------------------------------

TEST_F(Spikes, TheFloorTheCeilingAndASpikeEachEndTheRunOnce) {
    for (const char* kraj : {"dole", "gore", "prepreka"}) {
        // Cleared in every round, since the flag is static and the previous ending has set it.
        game::KontrolaMackeFlags::PoceoDaIgraMiniIgricu = false;
        open();
        tap();
        const uint64_t zvuk = plays("Kraj");
        if (std::string(kraj) == "gore") {
            for (int i = 0; i < 12 && !KontrolaRibe::KrajIgre; ++i) {
                tap();
                g.wait(0.1);
            }
        } else if (std::string(kraj) == "prepreka") {
            // With all eleven places out there is no gap in the right wall, so she cannot miss the
            // spikes.
            g.engine().send("Prepreke", "kolikoPreprekaDesno", 11);  // the whole right wall
            g.wait(0.3);
            for (int i = 0; i < 80 && !KontrolaRibe::KrajIgre; ++i) {
                // A kick whenever she sinks below the middle keeps her off the floor and the
                // ceiling, so that the spike is what ends the run.
                if (macka->transform().position().y < 0) tap();
                else g.frames(2);
            }
        } else {
            g.wait(2.0);
        }
        ASSERT_TRUE(KontrolaRibe::KrajIgre) << kraj;
        EXPECT_EQ(plays("Kraj") - zvuk, 1u) << kraj;
        EXPECT_TRUE(macka->getComponent<engine::Animator>()->getBool("smrt"));
        EXPECT_TRUE(game::KontrolaMackeFlags::PoceoDaIgraMiniIgricu);
        EXPECT_TRUE(g.store().hasKey("trenutniSkor"));
        g.wait(1.6);
        // The id is read again 1.6 seconds later, so contacts made after the end must not start
        // the sound once more.
        EXPECT_EQ(plays("Kraj") - zvuk, 1u) << kraj << ": more bumps after the end";
        EXPECT_TRUE(g.find("KrajEkran")) << kraj;
        EXPECT_FALSE(macka->getComponent<engine::Collider>()->enabled());
    }
}

TEST_F(Spikes, TheBestIsReplacedOnlyByAHigherScoreAndAlwaysReported) {
    // The best stored before the run ends, against the run's score s.
    struct {
        // An offset from the run's score s rather than a score itself; -100 means that nothing is
        // stored. With s at 2, the rows store nothing, 1, 2 and 3.
        int stored;
        const char* what;
    } rows[] = {{-100, "none"}, {-1, "lower"}, {0, "equal"}, {1, "higher"}};
    for (auto r : rows) {
        // All rows share one store, so the best left by the previous row has to go first.
        g.store().deleteKey("score");
        open();
        Dojava& d = dojava();
        k->pomoc = nullptr;
        SpikesBot bot(g);
        const int s = bot.igraj(10.0, 2);
        ASSERT_GE(s, 2);
        // The best can be placed this late, with the run under way, because the game looks it up
        // when the run ends. Only then is s known to measure it against.
        if (r.stored > -100) g.store().setInt("score", s + r.stored);
        // Only an offset of 1 beats the run. With s at 2, the expected best is 2 for the first
        // three rows and 3 for the last.
        const int best = r.stored > 0 ? s + r.stored : s;
        g.wait(3.0);  // no more taps: she falls to the floor
        ASSERT_TRUE(KontrolaRibe::KrajIgre);
        EXPECT_EQ(g.store().getInt("score"), best) << r.what;
        EXPECT_EQ(g.store().getInt("trenutniSkor"), s);
        EXPECT_EQ(g.find("HighScoreText")->getComponent<engine::TextRenderer>()->text, std::to_string(best));
        EXPECT_EQ(g.find("ScoreText")->getComponent<engine::TextRenderer>()->text, std::to_string(s));
        ASSERT_EQ(d.skorovi.size(), 1u);
        // The host receives the best and not the run's score: with 3 stored and a run of 2 it is
        // told 3.
        EXPECT_EQ(d.skorovi[0], best) << r.what;
    }
    // A first run that ends at 0 is no best: nothing is stored under "score".
    g.store().deleteKey("score");
    open();
    tap();
    g.wait(3.0);
    ASSERT_TRUE(KontrolaRibe::KrajIgre);
    // The rule concerns a run without points, so it is checked only if the fall brought none.
    if (k->progress == 0) {
        EXPECT_FALSE(g.store().hasKey("score"));
    }
}

// ---- taps and keys ------------------------------------------------------------------------

TEST_F(Spikes, ATapOnHerselfKicksAndOneOnThePauseButtonPauses) {
    open();
    tap();
    g.wait(0.3);
    ASSERT_TRUE(g.tap("Macka"));
    g.frames(1);
    // By now she was falling again after the first tap, so this upward speed can only come from
    // the kick.
    EXPECT_GT(rb->velocity().y, 3.0f);
    g.wait(0.5);
    const float pre = rb->velocity().y;
    ASSERT_TRUE(g.tap("PauzaDugme"));
    EXPECT_EQ(g.engine().time().timeScale, 0.0f);
    EXPECT_TRUE(g.find("PauseEkran"));
    // A kick would have left her rising at more than 3. The press takes some time to arrive, and
    // gravity goes on pulling until the pause holds.
    const float vy = rb->velocity().y;
    EXPECT_LT(vy, pre);  // still falling: the press on the button was no kick
    tap();               // under the pause screen nothing plays
    // With time stopped gravity changes nothing, so any difference here would be the tap's doing.
    EXPECT_FLOAT_EQ(rb->velocity().y, vy);
}

TEST_F(Spikes, TheTrailComesAgainOnlyOnceTheLastBubbleHasGone) {
    open();
    tap();  // the start lays a trail
    g.frames(1);
    // emituj is down while the bubbles of the last trail are still there, which keeps a second
    // trail from being laid over the first.
    EXPECT_FALSE(game::DestroyEffect::emituj);
    EXPECT_TRUE(g.find("Mehur2(Clone)"));
    g.wait(0.6);
    EXPECT_FALSE(g.find("Mehur2(Clone)"));
    EXPECT_TRUE(game::DestroyEffect::emituj);
}

TEST_F(Spikes, TheBackKeyOnThePauseScreenResumesAndStaysResumed) {
    open();
    tap();
    g.back();
    ASSERT_EQ(g.engine().time().timeScale, 0.0f);
    g.back();  // the pause screen's own back key: resume, and the game must not pause again
    g.frames(2);
    EXPECT_EQ(g.engine().time().timeScale, 1.0f);
    EXPECT_FALSE(g.find("PauseEkran"));
    EXPECT_TRUE(g.find("PauzaDugme"));
}

TEST_F(Spikes, TheBackKeyPausesAndKeyRGoesHomeUnfrozen) {
    open();
    tap();
    g.back();
    EXPECT_EQ(g.engine().time().timeScale, 0.0f);
    EXPECT_TRUE(g.find("PauseEkran"));
    g.key(engine::Key::R);
    g.frames(2);
    EXPECT_EQ(g.engine().scene().name, "glavna");
    // The time scale belongs to the engine and not to the scene, so leaving from the pause screen
    // must set it back to 1 or the next scene would start frozen.
    EXPECT_EQ(g.engine().time().timeScale, 1.0f);
    EXPECT_FALSE(game::kontrolaEkranaFlags::izIgrica);
}

// ---- a bot plays it ------------------------------------------------------------------------

TEST(SpikesBotPlays, ScoresAtLeastTwentyOnMostSeeds) {
    int dobrih = 0;
    std::string skorovi;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        harness::TestGameOptions o;
        o.seed = seed;
        // Each seed needs a game of its own, while TEST_F would build just one with the default
        // options. The fixture's constructor and members are protected, so a small derived type
        // opens the game and runs the bot.
        struct F : SpikesFixture {
            explicit F(harness::TestGameOptions o) : SpikesFixture(o) {}
            int run() {
                open();
                SpikesBot bot(g);
                return bot.igraj(240.0, 150);
            }
        } f(o);
        const int s = f.run();
        skorovi += std::to_string(s) + " ";
        dobrih += s >= 20 ? 1 : 0;
    }
    // The scores go into the test report even when the test passes, so a slow decline of the bot
    // can be seen before it fails.
    RecordProperty("scores", skorovi);
    EXPECT_GE(dobrih, 8) << skorovi;
}

}  // namespace
