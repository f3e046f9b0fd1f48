// The code-breaking game: the pegs' counting rule against a brute-force count, the points by
// row and time, the running total over won games and its loss, the menu's first entry and the
// restart that skips it, taking a ball back, and pausing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/core/animation.h"
#include "engine/store/store.h"
#include "game/boardgames/mastermind/galavana.h"
#include "game/boardgames/mastermind/pocetni_mastermind.h"
#include "game/boardgames/mastermind/pravila.h"
#include "game/frame/shared_flags.h"
#include "game/boardgames/most_fixture.h"
#include "harness/test_game.h"

namespace {

using game::mastermind::oceni;
using Kod = std::array<int, 4>;

// Each case gives code, guess, black and white. For 1 1 2 3 against 1 2 1 1 the first slot
// matches, one black; of the rest, the 2 and one 1 occur on both sides, two white. The guess's
// last 1 finds no partner and earns nothing.
TEST(MastermindPegs, TheWorkedExamples) {
    struct Case {
        Kod kod, pokusaj;
        int crne, bele;
    };
    const Case cases[] = {
        {{1, 1, 2, 3}, {1, 2, 1, 1}, 1, 2}, {{0, 0, 0, 0}, {0, 1, 1, 1}, 1, 0}, {{0, 1, 2, 3}, {3, 2, 1, 0}, 0, 4},
        {{0, 0, 3, 2}, {0, 3, 0, 0}, 1, 2},  // red red blue green / red blue red red
        {{5, 5, 5, 5}, {5, 5, 5, 5}, 4, 0}, {{0, 1, 2, 3}, {4, 4, 5, 5}, 0, 0}, {{0, 0, 1, 1}, {1, 1, 0, 0}, 0, 4},
        {{0, 1, 1, 2}, {1, 1, 1, 1}, 2, 0},
    };
    for (const Case& c : cases) {
        const auto o = oceni(c.kod, c.pokusaj);
        EXPECT_EQ(o.crne, c.crne) << c.kod[0] << c.kod[1] << c.kod[2] << c.kod[3] << " / " << c.pokusaj[0]
                                  << c.pokusaj[1] << c.pokusaj[2] << c.pokusaj[3];
        EXPECT_EQ(o.bele, c.bele) << c.kod[0] << c.kod[1] << c.kod[2] << c.kod[3] << " / " << c.pokusaj[0]
                                  << c.pokusaj[1] << c.pokusaj[2] << c.pokusaj[3];
    }
}

// Every code against every guess: black = equal slots; black + white = the colours both share,
// each as often as the rarer of the two holds it.
TEST(MastermindPegs, EveryCodeAndGuessAgreesWithACountByColour) {
    // Reads n as four base-6 digits, lowest first, so 0 to 1295 gives each code exactly once; 7
    // becomes 1 1 0 0.
    auto kod = [](int n) {
        Kod k;
        for (int i = 0; i < 4; ++i, n /= 6) k[i] = n % 6;
        return k;
    };
    // Mismatches are counted and checked once at the end; with 1296 x 1296 pairs, about 1.7
    // million, a broken rule would otherwise flood the output.
    int pogresnih = 0;
    for (int a = 0; a < 1296; ++a) {
        const Kod k = kod(a);
        for (int b = 0; b < 1296; ++b) {
            const Kod p = kod(b);
            int crne = 0, zajedno = 0;
            for (int i = 0; i < 4; ++i) crne += k[i] == p[i];
            // For code 0 0 3 2 and guess 0 3 0 0, colour 0 is shared min(2, 3) = 2 times and
            // colour 3 once, so zajedno is 3. One of those is black, which leaves 2 white.
            for (int c = 0; c < 6; ++c)
                zajedno += std::min(std::count(k.begin(), k.end(), c), std::count(p.begin(), p.end(), c));
            const auto o = oceni(k, p);
            if (o.crne != crne || o.bele != zajedno - crne) ++pogresnih;
        }
    }
    EXPECT_EQ(pogresnih, 0);
}

// Rows count from 1, hence redovi[r - 1]. The bonus is 10000 divided by the square of the seconds,
// rounded down: 20 s gives 10000 / 400 = 25, 99 s gives 1 and 101 s gives 0. Zero seconds must
// give 0 instead of dividing by zero.
TEST(MastermindPoints, ByRowAndTime) {
    using game::mastermind::bonusZaVreme;
    using game::mastermind::poeniZaRed;
    const int redovi[] = {200, 100, 75, 50, 30, 20, 15, 10};
    for (int r = 1; r <= 8; ++r) EXPECT_EQ(poeniZaRed(r), redovi[r - 1]) << r;
    EXPECT_EQ(bonusZaVreme(0), 0);
    EXPECT_EQ(bonusZaVreme(1), 10000);
    EXPECT_EQ(bonusZaVreme(20), 25);
    EXPECT_EQ(bonusZaVreme(99), 1);
    EXPECT_EQ(bonusZaVreme(101), 0);
}

// The board with a known code (the stored challenge code), entered as a restart would be.
struct MastermindBoard : ::testing::Test {
    harness::TestGame g;
    // Belongs to the loaded scene, so it has to be fetched again after every reload; otvori does
    // that.
    game::Galavana* tabla = nullptr;

    // Writes only the keys it needs, so "skor" and "high" carry over when a test opens the board
    // several times. The stored colours are numbered from 1 while the code's slots count from 0.
    void otvori(Kod kod = {0, 1, 2, 3}) {
        engine::Store& s = g.store();
        s.setString("MasterPrvi", "aa");
        s.setInt("challenge", 1);
        for (int i = 0; i < 4; ++i) s.setInt("boja" + std::to_string(i + 1), kod[i]);
        // A static flag, which outlives scenes and whole games, so each test that depends on it
        // sets it before loading the scene.
        game::PocetniMastermind::IzMastermind = true;  // straight to the board
        g.scene("7Mastermind");
        g.frames(2);
        tabla = g.engine().findComponent<game::Galavana>();
        ASSERT_NE(tabla, nullptr);
    }
    // Plays one full row: four balls, a frame for OK to appear, then OK. The board must still be
    // undecided, as a decided one takes no balls and OK would not show.
    void red(Kod boje) {
        for (int b : boje) ASSERT_TRUE(g.tap("Boja" + std::to_string(b)));
        g.frames(1);
        ASSERT_TRUE(g.find("DugmeOK")) << "the row is full, OK shows";
        ASSERT_TRUE(g.tap("DugmeOK"));
        g.frames(1);
    }
    // Runs frames until the game-time seconds the bonus counts reach n.
    void doSekunde(int n) {
        while (tabla->sekundeIgre() < n) g.frames(1);
    }
    // find passes over inactive objects, so false means hidden as well as absent.
    bool aktivan(const char* ime) { return g.find(ime) != nullptr; }
    // Reads hidden objects too; a wrong path gives "?", which fails the comparison instead of
    // crashing.
    std::string tekst(const char* put) {
        auto* o = g.engine().findIncludingInactive(put);
        return o ? o->getComponent<engine::TextRenderer>()->text : "?";
    }
};

// Row one is worth 200 and 20 s add 10000 / 400 = 25. The total is stored at once, while the
// result panel comes about two seconds later.
TEST_F(MastermindBoard, AWinInTheFirstRowAfterTwentySecondsAdds225) {
    otvori();
    doSekunde(20);
    red({0, 1, 2, 3});
    EXPECT_EQ(g.store().getInt("skor"), 225);
    EXPECT_FALSE(aktivan("KrajHolder"));  // the board shows its code first
    g.wait(2.1);
    EXPECT_TRUE(aktivan("KrajHolder"));
    EXPECT_EQ(tekst("/KrajHolder/ScoreText"), "225");
    EXPECT_EQ(tekst("/KrajHolder/HighScoreText"), "225");
    EXPECT_FALSE(g.store().hasKey("high"));  // wins never write the best
    EXPECT_TRUE(g.flag<bool>("KontrolaMacke.PoceoDaIgraMiniIgricu"));
    auto* anim = g.find("Tabla")->getComponent<engine::Animation>();
    EXPECT_EQ(anim->clipName(), "AnimacijaZaTablu");
}

TEST_F(MastermindBoard, AWinInTheEighthRowAfterTwoMinutesAddsTenAndIsNotAlsoLost) {
    otvori();
    // 4 4 5 5 shares no colour with the code 0 1 2 3, so these seven rows lose without leaving a
    // peg.
    for (int r = 0; r < 7; ++r) red({4, 4, 5, 5});
    EXPECT_EQ(g.engine().findIncludingInactive("/Master/Tackice")->children().size(), 0u);  // no peg for no match
    // At 120 s the bonus is 10000 / 14400, rounded down to 0, so only the row's 10 points are
    // left.
    doSekunde(120);
    red({0, 1, 2, 3});
    // The last row is used up and won at the same time; the win has to take precedence, or the
    // losing panel would open as well.
    EXPECT_EQ(tabla->indekslinija, 8);
    g.wait(2.5);
    EXPECT_EQ(g.store().getInt("skor"), 10);
    EXPECT_TRUE(aktivan("KrajHolder"));
    EXPECT_FALSE(aktivan("KrajHolder2"));
}

// The holes of a row form a square, filled from the upper left: the second peg sits 0.77 to the
// right, the third drops 0.75 to the lower pair. Rows lie 1.98 apart.
TEST_F(MastermindBoard, PegsGoBlackFirstIntoTheRowsPegHoles) {
    otvori({0, 0, 3, 2});
    red({0, 3, 0, 0});  // one black, two white
    engine::GameObject* t = g.engine().findIncludingInactive("/Master/Tackice");
    ASSERT_EQ(t->children().size(), 3u);
    const auto& c = t->children();
    EXPECT_EQ(c[0]->name().rfind("CrnaTacka", 0), 0u);
    EXPECT_EQ(c[1]->name().rfind("BelaTacka", 0), 0u);
    EXPECT_EQ(c[2]->name().rfind("BelaTacka", 0), 0u);
    const engine::Vec3 p0 = c[0]->transform().localPosition(), p1 = c[1]->transform().localPosition(),
                       p2 = c[2]->transform().localPosition();
    EXPECT_FLOAT_EQ(p0.x, -3.24f);
    EXPECT_FLOAT_EQ(p0.y, -6.6f + 0.75f);
    EXPECT_FLOAT_EQ(p1.x, -3.24f + 0.77f);
    EXPECT_FLOAT_EQ(p1.y, -6.6f + 0.75f);
    EXPECT_FLOAT_EQ(p2.x, -3.24f);
    EXPECT_FLOAT_EQ(p2.y, -6.6f);
    // All rows share one parent, so after three pegs index 3 is the first peg of the second row.
    red({0, 3, 0, 0});  // the second row's pegs sit one row higher
    EXPECT_FLOAT_EQ(t->children()[3]->transform().localPosition().y, -6.6f + 1.98f + 0.75f);
}

TEST_F(MastermindBoard, ABallTappedIsTakenBackAndTheRowRefillsFromItsFirstEmptySlot) {
    otvori();
    for (int b : {4, 5, 4, 5}) g.tap("Boja" + std::to_string(b));
    g.frames(1);
    ASSERT_TRUE(aktivan("DugmeOK"));
    // The ball's name is read from the board by slot, because the slot and not the colour decides
    // which of the two equal balls is tapped.
    const std::string druga = tabla->Zabrisanje[1]->name();
    ASSERT_TRUE(g.tap(druga));
    g.frames(1);
    EXPECT_FALSE(aktivan("DugmeOK"));
    EXPECT_FALSE(tabla->postavljeno[1]);
    g.tap("Boja1");
    g.tap("Boja2");  // the row is full again: a fifth colour places nothing
    g.frames(1);
    EXPECT_EQ(tabla->boje[1], 1);
    // Five children prove both that the ball taken back has left the row and that the extra colour
    // added none.
    EXPECT_EQ(g.engine().findIncludingInactive("/Master/Linije/Linija0")->children().size(), 5u);  // picture + 4 balls
    EXPECT_TRUE(aktivan("DugmeOK"));
}

// Each win at 40 s adds 200 + 10000 / 1600 = 206, so the total runs 206, 412, 618. The result
// panel shows the larger of total and best, but only the loss stores 618 as the best and sets the
// total back to 0.
TEST_F(MastermindBoard, ThreeWinsThenALossKeepTheBestAndStartTheTotalAgain) {
    g.store().setInt("high", 200);
    int ukupno = 0;
    for (int igra = 0; igra < 3; ++igra) {
        otvori();
        doSekunde(40);
        red({0, 1, 2, 3});
        ukupno += 200 + 10000 / (40 * 40);
        g.wait(2.1);
        EXPECT_EQ(g.store().getInt("skor"), ukupno);
        EXPECT_EQ(g.store().getInt("high"), 200) << "a win does not write the best";
        EXPECT_EQ(tekst("/KrajHolder/HighScoreText"), std::to_string(std::max(200, ukupno)));
    }
    otvori();
    // A freshly opened board takes up the running total from the store.
    EXPECT_EQ(tabla->poeni, ukupno);
    for (int r = 0; r < 8; ++r) red({4, 4, 5, 5});
    g.wait(2.1);
    EXPECT_TRUE(aktivan("KrajHolder2"));
    EXPECT_EQ(g.store().getInt("skor"), 0);
    EXPECT_EQ(g.store().getInt("high"), ukupno);
    EXPECT_EQ(tekst("/KrajHolder2/ScoreText"), std::to_string(ukupno));
    otvori();
    EXPECT_EQ(tabla->poeni, 0);
}

TEST_F(MastermindBoard, ALossBelowTheBestLeavesIt) {
    g.store().setInt("high", 5000);
    otvori();
    for (int r = 0; r < 8; ++r) red({4, 4, 5, 5});
    g.wait(2.1);
    EXPECT_EQ(g.store().getInt("high"), 5000);
    EXPECT_EQ(tekst("/KrajHolder2/HighScoreText"), "5000");
    // A decided board takes no more balls.
    g.tap("Boja0");
    EXPECT_FALSE(tabla->postavljeno[0]);
}

// The pause is undone by hand before playing on, because at time scale 0 the two-second wait for
// the result would never run out.
TEST_F(MastermindBoard, BackPausesTheGameButNotOverAResult) {
    otvori();
    g.back();
    EXPECT_TRUE(aktivan("HolderPauza"));
    EXPECT_EQ(g.engine().time().timeScale, 0.0f);
    g.engine().findIncludingInactive("HolderPauza")->setActive(false);
    g.engine().time().timeScale = 1;
    red({0, 1, 2, 3});
    g.wait(2.1);
    g.back();
    EXPECT_FALSE(aktivan("HolderPauza"));
}

// The flag is cleared first, since an earlier test may have left it set. The first entry records
// itself under "MasterPrvi", which is why the second one goes to the menu.
TEST(MastermindMenu, FirstEntryOpensTheInstructionsThenTheMenuAndARestartSkipsIt) {
    harness::TestGame g;
    game::PocetniMastermind::IzMastermind = false;
    g.scene("7Mastermind");
    g.frames(2);
    EXPECT_TRUE(g.find("Tutorijal"));
    EXPECT_FALSE(g.find("Meni"));
    EXPECT_EQ(g.store().getString("MasterPrvi"), "aa");
    // Three taps page through the instructions; the last closes them and brings up the menu.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(g.tap("DugmeForw"));
        g.frames(1);
    }
    EXPECT_FALSE(g.find("Tutorijal"));
    EXPECT_TRUE(g.find("Meni"));

    game::PocetniMastermind::IzMastermind = false;  // entered from the hub again
    g.scene("7Mastermind");
    g.frames(2);
    EXPECT_TRUE(g.find("Meni"));
    EXPECT_FALSE(g.find("Tutorijal"));
    EXPECT_FALSE(g.find("Master"));
    ASSERT_TRUE(g.tap("PlayDugme"));
    g.frames(1);
    EXPECT_TRUE(g.find("Master"));

    // The test does not touch the flag here: what the earlier steps left behind must be enough to
    // skip the menu.
    g.scene("7Mastermind");  // "Restart"
    g.frames(2);
    EXPECT_TRUE(g.find("Master"));
    EXPECT_FALSE(g.find("Meni"));
}

// Each way out gets a fresh game, so the second starts from the menu just as the first did.
TEST(MastermindMenu, ExitAndBackReturnToTheHub) {
    for (bool nazad : {false, true}) {
        harness::TestGame g;
        g.store().setString("MasterPrvi", "aa");
        game::PocetniMastermind::IzMastermind = false;
        g.scene("7Mastermind");
        g.frames(2);
        if (nazad) g.back();
        else g.tap("ExitDugme");
        g.frames(2);
        EXPECT_EQ(g.engine().scene().name, "glavna") << nazad;
        // The main scene's switcher clears the flag once it has opened the hub.
    }
}

}  // namespace

namespace {

TEST_F(MastermindBoard, TheSharedScreensResumeAndRestartAndTheTapThatResumesPlacesNoBall) {
    otvori();
    ASSERT_TRUE(g.tap("DugmePauza"));
    g.frames(1);
    EXPECT_EQ(g.engine().time().timeScale, 0.0f);
    ASSERT_TRUE(g.tap("Resume"));
    g.frames(2);
    EXPECT_EQ(g.engine().time().timeScale, 1.0f);
    EXPECT_FALSE(aktivan("HolderPauza"));
    // The tap on Resume must not also reach the board beneath it and fill the first slot.
    EXPECT_FALSE(tabla->postavljeno[0]);
    red({0, 1, 2, 3});
    g.wait(2.1);
    const int ukupno = g.store().getInt("skor");
    ASSERT_TRUE(g.tap("Restart"));
    g.frames(3);
    EXPECT_TRUE(aktivan("Master"));  // straight back to the board
    EXPECT_FALSE(aktivan("Meni"));
    // Restart loaded the scene again, so the old pointer no longer refers to the board on screen.
    tabla = g.engine().findComponent<game::Galavana>();
    EXPECT_EQ(tabla->poeni, ukupno);
}

}  // namespace

namespace {

// The bridge is created before the first board opens and stays through the reloads, so its
// messages add up over the whole test. The win brings the total to 200, below the best of 1000,
// and 1000 is what gets reported.
TEST_F(MastermindBoard, TheBridgeHearsTheBestOnAWinAndANewBestOnALossOnly) {
    most_test::Most& m = most_test::most(g);
    g.store().setInt("high", 1000);
    otvori();
    red({0, 1, 2, 3});  // 200 at 0 s
    g.wait(2.1);
    EXPECT_EQ(m.koliko("SkorZaMastermind 1000"), 1) << "the larger of the best and the total";
    otvori();
    for (int r = 0; r < 8; ++r) red({4, 4, 5, 5});
    g.wait(2.1);
    // Counts the score reports whatever their number, so a report with an unexpected value is
    // noticed too.
    auto izvestaji = [&] {
        int n = 0;
        for (const auto& p : m.poruke) n += p.rfind("SkorZaMastermind", 0) == 0;
        return n;
    };
    EXPECT_EQ(izvestaji(), 1) << "a loss below the best reports nothing";
    // Both values are stored before the board opens, which then starts with a total of 150 above a
    // best of 100. Losing therefore makes 150 the new best, and that is reported.
    g.store().setInt("high", 100);
    g.store().setInt("skor", 150);
    otvori();
    for (int r = 0; r < 8; ++r) red({4, 4, 5, 5});
    g.wait(2.1);
    EXPECT_EQ(m.koliko("SkorZaMastermind 150"), 1);
    EXPECT_EQ(g.store().getInt("high"), 150);
}

}  // namespace

namespace {

// Coming back to the app leaves the panel open, and Resume has to close it before the row can be
// played. Once a result is showing, leaving opens no panel.
TEST_F(MastermindBoard, LeavingTheAppShowsThePausePanelButNotOverAResult) {
    otvori();
    g.engine().applicationPause(true);
    g.engine().applicationPause(false);
    g.frames(1);
    EXPECT_TRUE(aktivan("HolderPauza"));
    EXPECT_EQ(g.engine().time().timeScale, 1.0f);  // the panel only; time is not stopped
    ASSERT_TRUE(g.tap("Resume"));
    g.frames(1);
    red({0, 1, 2, 3});
    g.wait(2.1);
    g.engine().applicationPause(true);
    g.frames(1);
    EXPECT_FALSE(aktivan("HolderPauza"));
}

// With the flag set, back must not leave the menu as it otherwise does: the bridge gets one
// request and the scene stays.
TEST(MastermindMenu, BackUnderAnInterstitialOnlyAsksTheBridgeToCloseIt) {
    harness::TestGame g;
    most_test::Most& m = most_test::most(g);
    g.store().setString("MasterPrvi", "aa");
    g.scene("7Mastermind");
    g.frames(2);
    g.engine().flags().set("Komunikacija.Chartboost", true);
    g.back();
    g.frames(1);
    EXPECT_EQ(m.koliko("SkloniChartboost"), 1);
    EXPECT_EQ(g.engine().scene().name, "7Mastermind");
}

}  // namespace
