// Cat-vs-dog: the side rule and one jump a side, the point a second after the first tap, the
// pause between encounters, colours and skies, the end and the best score, the hints, and a bot
// that plays it.
#include <gtest/gtest.h>

#include "engine/core/animation.h"
#include "game/frame/shared_flags.h"
#include "game/minigames/catvsdog/objasnjenje_watch.h"
#include "game/minigames/catvsdog/watch_out_fixture.h"

namespace {

using watch_out_test::Dojava;
using watch_out_test::WatchOutBot;
using watch_out_test::WatchOutFixture;

// The fixture does not derive from gtest's Test itself, which lets the bot test at the end build
// one per seed as a plain object.
struct WatchOut : WatchOutFixture, ::testing::Test {};

engine::Animation* jump(harness::TestGame& g, const char* name) {
    return g.find(name)->getComponent<engine::Animation>();
}

TEST_F(WatchOut, StartShowsOnePairAndSetsTheEntryFlag) {
    // The flag is static and may be left true by an earlier test, so it is cleared to prove that
    // begin() sets it.
    game::KontrolaMackeFlags::UsaoUMiniIgricu = false;
    begin();
    EXPECT_TRUE(game::KontrolaMackeFlags::UsaoUMiniIgricu);
    // The side of the big walker is random, so the checks follow it. The dog is on the left either
    // way: big dog against small cat, or small dog against big cat.
    const bool levoVeliki = k->LevoVeliki;
    EXPECT_EQ(g.find("PasVeliki") != nullptr, levoVeliki);
    EXPECT_EQ(g.find("MackaMala") != nullptr, levoVeliki);
    EXPECT_EQ(g.find("PasMali") != nullptr, !levoVeliki);
    EXPECT_EQ(g.find("MackaVeliki") != nullptr, !levoVeliki);
    // They walk toward each other at 0.06 x 50 = 3 units a second.
    const float x0 = g.find("Levo")->transform().position().x;
    g.wait(0.25);
    // 0.25 s at 3 units a second is 0.75. The tolerance of 0.06 is one physics step, 3 / 50.
    EXPECT_NEAR(g.find("Levo")->transform().position().x - x0, 0.75f, 0.06f);
    EXPECT_NEAR(g.find("Desno")->transform().position().x, -g.find("Levo")->transform().position().x, 1e-4f);
}

TEST_F(WatchOut, BothSidesTappedInOneEncounterJumpBothAndScoreOnce) {
    begin();
    // playId is a running count, so only the difference from here tells how often the sound
    // played.
    const uint64_t skokovi = plays("Skok");
    tapSide(true);
    tapSide(false);
    tapSide(true);  // a second tap on a side does nothing
    EXPECT_EQ(plays("Skok") - skokovi, 2u);
    EXPECT_EQ(k->BrojKlikaLevo, 1);
    EXPECT_EQ(k->BrojKlikaDesno, 1);
    const char* levi = k->LevoVeliki ? "PasVeliki" : "PasMali";
    const char* desni = k->LevoVeliki ? "MackaMala" : "MackaVeliki";
    EXPECT_EQ(jump(g, levi)->clipName(), "skok");
    EXPECT_EQ(jump(g, desni)->clipName(), "skok");
    g.wait(1.2);
    // The wait passes the second after which a point is given. Two jumps may bring one point at
    // most, and none if the walkers met.
    EXPECT_LE(k->broj, 1);
}

TEST_F(WatchOut, ATapThenAHitWithinASecondScoresNothing) {
    begin();
    // The big one's side: it hops, the small one walks into it.
    tapSide(!smallOnLeft());
    // Longer than the scoring second, so a point still pending after the hit would show up here.
    g.wait(1.5);
    EXPECT_TRUE(k->Kraj);
    EXPECT_EQ(k->broj, 0);
}

TEST_F(WatchOut, NoTapNoPointEvenWhenTheEncounterPasses) {
    begin();
    // The encounter is declared over before they meet, as if they had passed unharmed.
    g.engine().send("Kontrola", "KrajJedne");
    // No tap was made, so even after well over a second there must be no point.
    g.wait(2.0);
    EXPECT_EQ(k->broj, 0);
}

TEST_F(WatchOut, AJumpOverTheBigOneScoresASecondAfterTheTapAndSpeedsUp) {
    begin();
    WatchOutBot bot(g);
    // Read before the bot plays, because the first point already raises it.
    const float brzina = k->Brzina;
    // Returns in the frame loop as soon as the score is 1, so the speed below has grown by one
    // step only: 0.003 a physics step, or 0.15 units a second at 50 steps.
    bot.igraj(6.0, 1);
    EXPECT_EQ(k->broj, 1);
    EXPECT_FALSE(k->Kraj);
    EXPECT_FLOAT_EQ(k->Brzina, brzina + 0.003f);
    EXPECT_EQ(g.find("Broj")->getComponent<engine::TextRenderer>()->text, "1");
}

TEST(WatchOutPause, ShortensWithTheScore) {
    struct {
        // The rows stand on both sides of each change, 4 and 5, 9 and 10, 19 and 20; 60 shows that
        // the pause shrinks no further than 0.2 s.
        int broj;
        double pauza;
    } rows[] = {{0, 0.5}, {4, 0.5}, {5, 0.4}, {9, 0.4}, {10, 0.3}, {19, 0.3}, {20, 0.2}, {60, 0.2}};
    for (auto r : rows) EXPECT_DOUBLE_EQ(game::KontrolaWatchOut::pauzaPosle(r.broj), r.pauza) << r.broj;
}

TEST_F(WatchOut, TheNextEncounterComesAfterThePauseOfTheScore) {
    begin();
    for (int broj : {4, 20}) {
        // The score is set by hand to pick the pause: 4 gives 0.5 s and 20 gives 0.2 s.
        k->broj = broj;
        g.engine().send("Kontrola", "KrajJedne");
        const double pauza = game::KontrolaWatchOut::pauzaPosle(broj);
        // Stops 0.05 s short of the pause; the later wait of 0.08 s ends 0.03 s after it. For a
        // score of 4 that is 0.45 s and then 0.53 s.
        g.wait(pauza - 0.05);
        const float x = g.find("Levo")->transform().position().x;
        // Levo walks to the right, so a position past the middle means that it has not been put
        // back yet.
        EXPECT_GT(x, 0.1f) << "still the old encounter at " << broj;
        g.wait(0.08);
        EXPECT_LT(g.find("Levo")->transform().position().x, 0.3f) << "walkers back at the start at " << broj;
    }
}

TEST_F(WatchOut, EveryFifthPointChangesTheColoursAndTheFortiethSwapsTheSky) {
    begin();
    auto* belo = g.find("Trotoar")->getComponent<engine::SpriteRenderer>();
    WatchOutBot bot(g);
    int boja = 0;
    for (int cilj = 1; cilj <= 41; ++cilj) {
        // The same bot goes on with the same run, one point per call, so the checks see every
        // score from 1 to 41. A lost run stops the test, as later scores could not be reached.
        ASSERT_EQ(bot.igraj(20.0, cilj), cilj) << "the bot lost at " << k->broj;
        // The colour moves on at each multiple of five and wraps after eight: 5 gives 1, 35 gives
        // 7 and 40 gives 0 again, at the very point where the sky changes.
        if (cilj % 5 == 0) boja = (boja + 1) % 8;
        ASSERT_EQ(k->BojaPoRedu, boja) << cilj;
        EXPECT_EQ(belo->color, k->Boje[static_cast<std::size_t>(boja)]) << cilj;
        const bool prva = cilj < 40;
        ASSERT_EQ(g.find("PrvaPozadina") != nullptr, prva) << cilj;
        ASSERT_EQ(g.find("DrugaPozadina") != nullptr, !prva) << cilj;
    }
}

// ---- the end -------------------------------------------------------------------------------

TEST_F(WatchOut, TheBestIsReplacedOnlyByAHigherScore) {
    // Every run ends at 2 points, and a stored value of -1 means no saved best. A best of 1 is
    // replaced, 2 stays 2, and 3 is kept.
    struct {
        int stored;
        int expectedBest;
    } rows[] = {{-1, 2}, {1, 2}, {2, 2}, {3, 3}};
    for (auto r : rows) {
        g.store().deleteKey("HighScoreWatch");
        if (r.stored >= 0) g.store().setInt("HighScoreWatch", r.stored);
        begin();
        // Made after begin() has opened the scene and anew for each row, so its list holds the
        // reports of this run alone.
        Dojava& d = dojava();
        WatchOutBot bot(g);
        ASSERT_EQ(bot.igraj(10.0, 2), 2);
        g.wait(3.0);  // no taps: the small one walks into the big one
        ASSERT_TRUE(k->Kraj);
        EXPECT_EQ(g.store().getInt("HighScoreWatch"), r.expectedBest) << r.stored;
        EXPECT_EQ(g.find("HighScoreText")->getComponent<engine::TextRenderer>()->text, std::to_string(r.expectedBest));
        EXPECT_EQ(g.find("ScoreText")->getComponent<engine::TextRenderer>()->text, "2");
        ASSERT_EQ(d.skorovi.size(), 1u);
        // The best is what gets reported, not the score of the run: with 3 stored the host gets 3
        // while the end screen shows 2.
        EXPECT_EQ(d.skorovi[0], r.expectedBest);
    }
}

TEST_F(WatchOut, TheEndScreenComesASecondAfterTheBumpAndABumpEndsTheRunOnce) {
    // Static as well, so it is cleared to show that this run sets it.
    game::KontrolaMackeFlags::PoceoDaIgraMiniIgricu = false;
    begin();
    const uint64_t kraj = plays("Kraj");
    g.wait(2.0);  // no tap
    ASSERT_TRUE(k->Kraj);
    EXPECT_TRUE(game::KontrolaMackeFlags::PoceoDaIgraMiniIgricu);
    EXPECT_EQ(plays("Kraj") - kraj, 1u);
    EXPECT_TRUE(g.find("Prasak") || g.find("Pao"));
    g.engine().send("Kontrola", "Poginuo");  // reported again: nothing more happens
    // The sound count stands in for the whole ending: a second report that ran it again would play
    // Kraj twice.
    EXPECT_EQ(plays("Kraj") - kraj, 1u);
    // The bump came somewhere within the first wait, so 1.1 s more is past the one-second delay in
    // any case.
    g.wait(1.1);
    EXPECT_TRUE(g.find("KrajEkran"));
    // Only the big walker walks on.
    const float levo = g.find("Levo")->transform().position().x, desno = g.find("Desno")->transform().position().x;
    g.wait(0.5);
    // Equal positions mean that the walker stood still. With the big one on the left, Levo has
    // moved, so the comparison gives false against true; for Desno it gives true against false.
    EXPECT_NE(g.find("Levo")->transform().position().x == levo, k->LevoVeliki);
    EXPECT_NE(g.find("Desno")->transform().position().x == desno, !k->LevoVeliki);
}

TEST_F(WatchOut, TheArrowKeysTapTheTwoSides) {
    begin();
    g.key(engine::Key::Left);
    EXPECT_EQ(k->BrojKlikaLevo, 1);
    // The other side must still be at zero, or one key could be counting for both.
    EXPECT_EQ(k->BrojKlikaDesno, 0);
    g.key(engine::Key::Right);
    EXPECT_EQ(k->BrojKlikaDesno, 1);
}

TEST_F(WatchOut, PauseButtonBackKeyAndLeavingTheAppPause) {
    begin();
    ASSERT_TRUE(g.tap("PauzaDugme"));
    EXPECT_EQ(g.engine().time().timeScale, 0.0f);
    EXPECT_TRUE(g.find("PauseEkran"));
    EXPECT_FALSE(g.find("HUD"));
    EXPECT_EQ(k->BrojKlikaLevo + k->BrojKlikaDesno, 0);  // the pause button is no tap on a side

    // Opening the scene again gives each way of pausing a game of its own that is running.
    begin();
    g.back();
    EXPECT_EQ(g.engine().time().timeScale, 0.0f);
    EXPECT_TRUE(g.find("PauseEkran"));

    begin();
    g.host().pause(true);
    // The app's pause is reported from outside the frame loop, so a frame runs before the result
    // is read.
    g.frames(1);
    EXPECT_EQ(g.engine().time().timeScale, 0.0f);
    EXPECT_TRUE(g.find("PauseEkran"));
}

TEST_F(WatchOut, TheBackKeyOnThePauseScreenResumesUnderTheHintsAndInTheGame) {
    for (bool igra : {false, true}) {
        // The first round pauses with the last hint up and no game started yet, the second in the
        // middle of play.
        if (igra) begin();
        else open();
        g.back();
        ASSERT_EQ(g.engine().time().timeScale, 0.0f) << igra;
        ASSERT_TRUE(g.find("PauseEkran"));
        g.back();
        g.frames(2);
        EXPECT_EQ(g.engine().time().timeScale, 1.0f) << igra;
        EXPECT_FALSE(g.find("PauseEkran")) << igra;
        EXPECT_TRUE(g.find("HUD")) << igra;
    }
}

// ---- the hints -----------------------------------------------------------------------------

TEST_F(WatchOut, HintsStepThroughFourPicturesOnceAndThenOnlyTheLast) {
    open(false);
    const char* koraci[] = {"Sredina", "Desno", "Levo", "Tap"};
    for (int i = 0; i < 4; ++i) {
        // Exactly one picture may be up at each step, the one whose index equals the number of
        // taps so far. A failure prints both indices together, such as 12 for step 1 and picture
        // 2.
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(g.find(std::string("/Objasnjenje/") + koraci[j]) != nullptr, i == j) << i << j;
        EXPECT_FALSE(g.find("Kontrola"));
        g.pressAt({270, 600});
        g.frames(1);
        g.release();
        g.frames(1);
    }
    EXPECT_TRUE(g.find("Kontrola"));
    EXPECT_FALSE(g.find("Objasnjenje"));
    // The same value that open() writes for a returning player, here saved by the game itself
    // after the last hint.
    EXPECT_EQ(g.store().getString("tutWatch"), "aa");

    // False keeps open() from writing the key, so only the game's own save can make the hints
    // count as seen.
    open(false);  // seen: only "tap to start"
    EXPECT_FALSE(g.find("/Objasnjenje/Sredina"));
    EXPECT_TRUE(g.find("/Objasnjenje/Tap"));
}

// Clouds and birds pass behind the hints: each hint's text sits on a card of its own, drawn
// just before it, so nothing of the sky crosses the words.
TEST_F(WatchOut, EveryHintIsReadOnItsOwnCard) {
    open(false);
    for (const char* korak : {"Sredina", "Desno", "Levo", "Tap"}) {
        SCOPED_TRACE(korak);
        engine::GameObject* o = g.find(std::string("/Objasnjenje/") + korak + "/Tekst");
        ASSERT_TRUE(o && o->getComponent<engine::TextRenderer>());
        const std::string tekst = o->getComponent<engine::TextRenderer>()->text;
        ASSERT_FALSE(tekst.empty());
        // The list is built anew for each hint and must outlive the pointer into its items taken
        // below.
        engine::DrawList list;
        g.engine().buildDrawList(list);
        const std::vector<engine::DrawItem>* items = nullptr;
        std::size_t text = 0;
        for (const engine::CameraPass& pass : list.passes)
            for (std::size_t i = 0; i < pass.items.size(); ++i)
                if (pass.items[i].kind == engine::DrawItem::Kind::Text && pass.items[i].asset == tekst) {
                    // Remembers the pass as well as the index, because the card is looked up next
                    // to the text in the same pass.
                    items = &pass.items;
                    text = i;
                }
        ASSERT_TRUE(items);
        // Items are drawn in list order, so the one directly before the text lies right under it
        // and nothing can come between them.
        const engine::DrawItem& card = (*items)[text - 1];
        ASSERT_EQ(card.shape, engine::SpriteRenderer::Shape::RoundRect);
        // The text's anchor (its centre) is on the card, well inside it.
        const engine::Vec3 at = (*items)[text].quad.apply({0, 0, 0});
        // The quad maps the unit square to the screen, so (0, 0) and (1, 1) give two opposite
        // corners of the card.
        const engine::Vec3 lo = card.quad.apply({0, 0, 0}), hi = card.quad.apply({1, 1, 0});
        EXPECT_GT(at.x - lo.x, 100);
        EXPECT_GT(hi.x - at.x, 100);
        EXPECT_GT(at.y - lo.y, 20);
        EXPECT_GT(hi.y - at.y, 20);
        // The whole card is on the screen.
        EXPECT_GE(lo.x, 0);
        EXPECT_LE(hi.x, list.screenSize.x);
        // A tap anywhere brings up the next hint for the next round of the loop.
        g.pressAt({270, 600});
        g.frames(1);
        g.release();
        g.frames(1);
    }
}

TEST_F(WatchOut, ThePauseButtonOnTheLastHintPausesAndTheNextTapShowsItAgain) {
    open();
    ASSERT_TRUE(g.tap("PauzaDugme"));
    EXPECT_EQ(g.engine().time().timeScale, 0.0f);
    EXPECT_TRUE(g.find("PauseEkran"));
    // A tap on this screen normally starts the game, so this shows that the pause button kept the
    // tap to itself.
    EXPECT_FALSE(g.find("Kontrola"));
    // Looked up among inactive objects too, so the state can be read even if the hint is switched
    // off during the pause.
    auto* o = g.engine().findIncludingInactive("Objasnjenje")->getComponent<game::ObjasnjenjeWatch>();
    EXPECT_EQ(o->stanje, 2);
}

// ---- a bot plays it ------------------------------------------------------------------------

TEST(WatchOutBotPlays, ScoresAtLeastFifteenOnMostSeeds) {
    int dobrih = 0;
    std::string skorovi;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        harness::TestGameOptions o;
        o.seed = seed;
        // The fixture's constructor and methods are protected, so a local type derived from it is
        // needed to use them outside TEST_F. Each seed gets a new game and a new bot.
        struct F : WatchOutFixture {
            explicit F(harness::TestGameOptions o) : WatchOutFixture(o) {}
            int run() {
                begin();
                WatchOutBot bot(g);
                // A run ends at a bump, at 100 points or after 240 s of play, so a bot that never
                // loses still finishes.
                return bot.igraj(240.0, 100);
            }
        } f(o);
        const int s = f.run();
        skorovi += std::to_string(s) + " ";
        dobrih += s >= 15 ? 1 : 0;
    }
    // Puts the ten scores into the test report even when the test passes.
    RecordProperty("scores", skorovi);
    // Two of the ten seeds may fall short of 15, which leaves room for unlucky encounters.
    EXPECT_GE(dobrih, 8) << skorovi;
}

}  // namespace
