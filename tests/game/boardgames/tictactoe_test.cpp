// Tic-tac-toe: the bot's rules and odds, the one-player board's counters, difficulties and
// openings, the two-player board, the statistics screen and its resets, and the themes.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/random.h"
#include "engine/store/store.h"
#include "game/boardgames/tictactoe/ekrani.h"
#include "game/boardgames/tictactoe/manager.h"
#include "game/boardgames/tictactoe/manager2p.h"
#include "game/boardgames/tictactoe/pravila.h"
#include "game/boardgames/iksoks_enumeracija.h"
#include "game/boardgames/most_fixture.h"
#include "harness/test_game.h"

namespace {

using namespace game::iksoks;

// Draws from a list, then 99 (a rule never skipped) once the list runs out.
class Niz : public Izvor {
public:
    explicit Niz(std::vector<int> v) : v_(std::move(v)) {}
    int od0do99() override { return i_ < v_.size() ? v_[i_++] : 99; }
    int jedanOd(int) override { return 0; }

private:
    std::vector<int> v_;
    std::size_t i_ = 0;
};

class Slucajno : public Izvor {
public:
    explicit Slucajno(uint64_t seed) : r_(seed) {}
    int od0do99() override { return r_.range(0, 100); }
    int jedanOd(int n) override { return r_.range(0, n); }

private:
    engine::Random r_;
};

Tabla tabla(const char* s) {  // "XX.OO...." row by row
    Tabla t;
    for (int i = 0; i < 9; ++i) t[i] = s[i] == 'X' ? kX : s[i] == 'O' ? kO : kPrazno;
    return t;
}

TEST(TicTacToeBot, AttackComesBeforeDefenceAndTheScanOrderPicksTheLine) {
    struct Case {
        const char* tabla;
        int tezina;
        int polje;
        Pravilo pravilo;
    };
    const Case cases[] = {
        {"XX.OO....", 4, 5, Pravilo::Napad},    // its own row 1, not the block at 2
        {"O.XO.X...", 4, 6, Pravilo::Napad},    // column 0 comes before column 2... and wins
        {"OO.O..XX.", 4, 2, Pravilo::Napad},    // row 0 before column 0
        {"XX.X..O..", 4, 2, Pravilo::Odbrana},  // row 0 before column 0 (cell 6 is O's)
        {"X.......X", 4, 4, Pravilo::Odbrana},  // the diagonal through the centre
        {"X.X.O...O", 4, 1, Pravilo::Odbrana},  // row 0 before the diagonal 0-4-8
        {"X..O.....", 4, 4, Pravilo::Centar},
        {"X...O...X", 4, 1, Pravilo::Uglovi},     // r 99: the edge against the two corners
        {"....X....", 4, 8, Pravilo::Uglovi},     // the bot's answer to the centre
        {"....X...O", 2, 0, Pravilo::Nasumicno},  // Medium has no corners: the first empty cell drawn
    };
    for (const Case& c : cases) {
        Tabla t = tabla(c.tabla);
        Niz izvor({});
        Pravilo p{};
        EXPECT_EQ(potezBota(t, c.tezina, izvor, &p), c.polje) << c.tabla;
        EXPECT_EQ(p, c.pravilo) << c.tabla;
    }
}

TEST(TicTacToeBot, EachRuleIsSkippedByItsOwnDrawAtTheDifficultysOdds) {
    // A winning move at hand: Easy takes it when its draw is above 39, Medium above 19, Hard above 9.
    const int granice[5] = {0, 39, 19, 9, -1};
    for (int d = 1; d <= 4; ++d) {
        for (int r : {0, 9, 10, 19, 20, 39, 40, 99}) {
            Tabla t = tabla("OO.XX.X..");
            Niz izvor({r, 99, 99, 99});
            Pravilo p{};
            potezBota(t, d, izvor, &p);
            EXPECT_EQ(p == Pravilo::Napad, r > granice[d]) << "difficulty " << d << " r " << r;
        }
    }
}

TEST(TicTacToeBot, AgainstTwoOppositeCornersExpertTakesAnEdgeAboutSixtyNinePercentOfTheTime) {
    int ivica = 0, ugao = 0;
    const int n = 20000;
    Slucajno izvor(42);
    for (int i = 0; i < n; ++i) {
        Tabla t = tabla("X...O...X");
        const int c = potezBota(t, 4, izvor);
        if (c == 1) ++ivica;
        else if (c == 2) ++ugao;
    }
    EXPECT_EQ(ivica + ugao, n);
    EXPECT_NEAR(static_cast<double>(ivica) / n, 0.69, 0.015);
    std::printf("Expert against corners 0 and 8: edge 1 in %.1f %% of %d games\n", 100.0 * ivica / n, n);
}

// The whole tree of games against each level, the bot's random choices as branches.
TEST(TicTacToeBot, EnumeratingEveryGameMeasuresEachLevel) {
    const char* imena[5] = {"", "Easy", "Medium", "Hard", "Expert"};
    std::printf(
        "level   | player opens: lines, with a forced win, can force from the start, best chance | bot opens: lines, with a forced win, best chance\n");
    double udeo[5] = {};
    for (int d = 1; d <= 4; ++d) {
        iksoks_test::Stablo s(d);
        const Tabla prazna = tabla(".........");
        const auto prvi = s.igrac(prazna);
        const auto drugi = s.bot(prazna);
        udeo[d] = prvi.sPrisilom / prvi.linije;
        std::printf("%-7s | %.0f, %.1f %%, %s, %.1f %% | %.0f, %.1f %%, %.1f %%\n", imena[d], prvi.linije,
                    100 * prvi.sPrisilom / prvi.linije, prvi.prisila ? "yes" : "no", 100 * prvi.najbolje, drugi.linije,
                    100 * drugi.sPrisilom / drugi.linije, 100 * drugi.najbolje);
        // Below Expert every rule may be skipped and then any empty cell drawn: every game of
        // tic-tac-toe can happen, none can be forced from the start.
        if (d < 4) {
            EXPECT_EQ(prvi.linije, 255168) << imena[d];
            EXPECT_FALSE(prvi.prisila) << imena[d];
        }
    }
    // Expert never skips an attack, a block or its corner rule: its few lines hold a win the
    // player can force from the first mark (edge 1, then 3 and 0 against its centre).
    iksoks_test::Stablo expert(4);
    EXPECT_TRUE(expert.igrac(tabla(".........")).prisila);
    EXPECT_TRUE(expert.bot(tabla(".X..O....")).prisila == false);
    Tabla t = tabla(".X..O....");
    EXPECT_TRUE(expert.igrac(t).prisila);
    (void)udeo;
}

TEST(TicTacToeBot, EveryMoveOfTheTreeIsLegal) {
    // Every distribution sums to one and lands on empty cells only.
    for (int d = 1; d <= 4; ++d) {
        for (const char* b : {".........", "X........", "X...O...X", "XO.XO....", "XOXOXO..."}) {
            const Tabla t = tabla(b);
            double ukupno = 0;
            for (auto [c, p] : iksoks_test::raspodelaBota(t, d)) {
                EXPECT_EQ(t[c], kPrazno) << b;
                ukupno += p;
            }
            EXPECT_NEAR(ukupno, 1.0, 1e-9) << b << " at " << d;
        }
    }
}

// ---- the scene ----

struct IksOks : ::testing::Test {
    harness::TestGame g;
    game::Manager* m = nullptr;
    game::Manager2P* m2 = nullptr;

    void SetUp() override {
        g.store().setString("jezik", "Engleski");
        g.scene("8IksOks");
        g.frames(2);
        m = g.engine().findComponent<game::Manager>();
        ASSERT_NE(m, nullptr);
    }
    bool aktivan(const std::string& ime) { return g.find(ime) != nullptr; }
    // The board as the test wants it, the player to move (as after "OKDugme").
    void postavi(const char* b) {
        if (aktivan("Poruka")) g.tap("OKDugme");
        g.frames(1);
        m->Stanje = tabla(b);
        m->brojPoteza = 0;
        for (int c : m->Stanje) m->brojPoteza += c != kPrazno;
        m->mozeDaIgra = true;
    }
    void igraj(int c) {
        ASSERT_TRUE(g.tap("Polje" + std::to_string(c)));
        g.frames(1);
    }
    int kljuc(const char* k) { return g.store().getInt(k); }
};

TEST_F(IksOks, TheBoardStartsWithInputOffAndTheStatisticsWritten) {
    EXPECT_FALSE(m->mozeDaIgra);
    EXPECT_TRUE(aktivan("Poruka"));
    EXPECT_EQ(m->Tezina, 1);
    for (const char* k : {"brojPobedaX", "brojNeresenoExpert", "brojPobedaOMedium"})
        EXPECT_TRUE(g.store().hasKey(k)) << k;
    g.tap("OKDugme");
    g.frames(1);
    EXPECT_TRUE(m->mozeDaIgra);
    EXPECT_FALSE(aktivan("Poruka"));
}

TEST_F(IksOks, AWinOnTheNinthMarkCountsAsAWinAndShowsItsLine) {
    postavi("XOXXOOOX.");
    igraj(8);  // completes column 2 (cells 2, 5, 8)? no: 2 X, 5 O. Row 2: O X X. Diagonal 0-4-8: X O X.
    // None of those: this board ends in a draw; the next one ends in a win.
    EXPECT_EQ(kljuc("brojNereseno"), 1);
    postavi("XOOOXXXO.");
    igraj(8);  // the diagonal 0-4-8
    EXPECT_EQ(kljuc("brojPobedaX"), 1);
    EXPECT_EQ(kljuc("brojPobedaXEasy"), 1);
    EXPECT_EQ(kljuc("brojNereseno"), 1);
    EXPECT_TRUE(aktivan("PobedioText"));
    EXPECT_TRUE(aktivan("PorukaX"));
    EXPECT_FALSE(aktivan("NereshenoText"));
    EXPECT_TRUE(aktivan("Linija6"));
    EXPECT_FALSE(m->mozeDaIgra);
}

TEST_F(IksOks, TheBotAnswersAfterHalfASecondAndWinsWhenItCan) {
    m->Tezina = 4;
    postavi("XX.OO..X.");
    igraj(6);  // no line for the player
    EXPECT_FALSE(m->mozeDaIgra);
    EXPECT_EQ(m->Stanje[5], kPrazno);
    g.wait(0.45);
    EXPECT_EQ(m->Stanje[5], kPrazno);
    g.wait(0.1);
    EXPECT_EQ(m->Stanje[5], kO);  // its own row 1 before blocking row 0
    EXPECT_TRUE(m->BotPobedio);
    EXPECT_EQ(kljuc("brojPobedaOExpert"), 1);
    EXPECT_TRUE(aktivan("PorukaY"));
    EXPECT_TRUE(aktivan("Linija1"));
    // After its win the bot opens the next game, whatever the draw says.
    g.tap("OKDugme");
    g.frames(1);
    EXPECT_EQ(m->brojPoteza, 1);
    EXPECT_FALSE(m->BotPobedio);
    EXPECT_TRUE(m->mozeDaIgra);
}

TEST_F(IksOks, TheFifthWinMovesUpALevelAndExpertKeepsCounting) {
    for (int w = 1; w <= 5; ++w) {
        postavi("XX.OO....");
        igraj(2);
        EXPECT_EQ(m->Tezina, w < 5 ? 1 : 2) << w;
    }
    EXPECT_EQ(m->brojPobedaNaTezini, 0);
    EXPECT_EQ(kljuc("brojPobedaXEasy"), 5);
    g.tap("OKDugme");
    g.frames(1);
    // The marker follows at the reset: it frames "Medium" now.
    EXPECT_FLOAT_EQ(g.find("Obelezi")->transform().position().x, g.find("Medium")->transform().position().x);
    m->Tezina = 4;
    for (int w = 1; w <= 6; ++w) {
        postavi("XX.OO....");
        igraj(2);
    }
    EXPECT_EQ(m->Tezina, 4);
    EXPECT_EQ(m->brojPobedaNaTezini, 6);
}

TEST_F(IksOks, ChoosingTheCurrentDifficultyDoesNothingAndAnotherClearsTheBoard) {
    postavi("X...O....");
    g.tap("Easy");
    g.frames(1);
    EXPECT_EQ(m->Stanje[0], kX);
    const float sirina = g.find("Obelezi")->transform().localScale().x;
    g.tap("Hard");
    g.frames(1);
    EXPECT_EQ(m->Tezina, 3);
    EXPECT_EQ(m->brojPobedaNaTezini, 0);
    EXPECT_LE(m->brojPoteza, 1);  // cleared; the bot may have opened
    EXPECT_FLOAT_EQ(g.find("Obelezi")->transform().position().x, g.find("Hard")->transform().position().x);
    EXPECT_FLOAT_EQ(sirina, 1.22f + 0.6f);
}

TEST_F(IksOks, ADifficultyChosenWhileTheBotThinksLeavesNoBotMoveOnTheNewBoard) {
    postavi(".........");
    igraj(4);
    g.tap("Expert");
    g.frames(1);
    const int posle = m->brojPoteza;
    g.wait(1.0);
    EXPECT_EQ(m->brojPoteza, posle);
    EXPECT_TRUE(m->mozeDaIgra);
}

TEST_F(IksOks, OverManyGamesTheBotOpensAboutThreeInTen) {
    int otvorio = 0;
    const int n = 400;
    g.tap("OKDugme");
    for (int i = 0; i < n; ++i) {
        m->BotPobedio = false;
        m->Resetuj(1);
        otvorio += m->brojPoteza;
    }
    EXPECT_NEAR(static_cast<double>(otvorio) / n, 0.30, 0.07);
}

TEST_F(IksOks, TwoPlayersTakeTurnsAndTheLoserOfTheLastMarkOpens) {
    ASSERT_TRUE(g.tap("2PL"));
    g.frames(2);
    m2 = g.engine().findComponent<game::Manager2P>();
    ASSERT_NE(m2, nullptr);
    EXPECT_FALSE(aktivan("Single"));
    EXPECT_TRUE(aktivan("GornjiMulti"));
    EXPECT_FALSE(aktivan("GornjiSingle"));
    m2->Igrac1 = true;
    m2->Resetuj(1);
    for (int c : {0, 3, 1, 4, 2}) {  // X: 0 1 2, O: 3 4
        ASSERT_TRUE(g.tap("Polje" + std::to_string(c)));
        g.frames(1);
    }
    EXPECT_EQ(kljuc("brojPobedaXMulti"), 1);
    EXPECT_TRUE(aktivan("Linija0"));
    EXPECT_TRUE(aktivan("PorukaX"));
    g.tap("Polje8");  // under the panel: no mark
    EXPECT_EQ(m2->Stanje[8], kPrazno);
    g.tap("OKDugme");
    g.frames(1);
    EXPECT_FALSE(m2->Igrac1);  // O opens
    EXPECT_TRUE(aktivan("TurnZnakY"));
    EXPECT_FALSE(aktivan("TurnZnakX"));
    EXPECT_EQ(kljuc("brojPobedaX"), 0);  // the one-player figures are not touched

    // A full board whose ninth mark also makes a line is that player's win, not a draw.
    m2->Igrac1 = true;
    m2->Resetuj(1);
    for (int c : {0, 1, 2, 3, 4, 5, 7, 6, 8}) {  // X's ninth mark, 8, makes the diagonal 0-4-8
        g.tap("Polje" + std::to_string(c));
        g.frames(1);
    }
    EXPECT_EQ(kljuc("brojPobedaXMulti"), 2);
    EXPECT_EQ(kljuc("brojNeresenoMulti"), 0);
    EXPECT_TRUE(aktivan("Linija6"));
}

TEST_F(IksOks, OnePlayerComesBackAtEasy) {
    m->Tezina = 3;
    ASSERT_TRUE(g.tap("2PL"));
    g.frames(2);
    ASSERT_TRUE(g.tap("1PL"));
    g.frames(2);
    EXPECT_TRUE(aktivan("Single"));
    EXPECT_FALSE(aktivan("Multi"));
    EXPECT_EQ(m->Tezina, 1);
    EXPECT_TRUE(m->mozeDaIgra);
    EXPECT_TRUE(aktivan("GornjiSingle"));
}

TEST_F(IksOks, TheStatisticsShowEveryFigureAndEachResetLeavesTheOtherAlone) {
    engine::Store& s = g.store();
    s.setInt("brojPobedaX", 7);
    s.setInt("brojPobedaOHard", 3);
    s.setInt("brojNeresenoExpert", 2);
    s.setInt("brojPobedaXMulti", 4);
    s.setInt("brojNeresenoMulti", 5);
    ASSERT_TRUE(g.tap("Stats"));
    g.frames(2);
    EXPECT_TRUE(aktivan("Statistika"));
    EXPECT_FALSE(aktivan("Single"));
    auto tekst = [&](const char* put) { return g.find(put)->getComponent<engine::TextRenderer>()->text; };
    EXPECT_EQ(tekst("/GLAVNI/Ekran0/Statistika/Total/Broj0"), "7");
    EXPECT_EQ(tekst("/GLAVNI/Ekran0/Statistika/Hard/Broj1"), "3");
    EXPECT_EQ(tekst("/GLAVNI/Ekran0/Statistika/Expert/Broj2"), "2");
    EXPECT_EQ(tekst("/GLAVNI/Ekran0/Statistika/TwoPlayers/Broj0"), "4");
    g.tap("DugmeReset1Play");
    g.frames(1);
    EXPECT_EQ(s.getInt("brojPobedaX"), 0);
    EXPECT_EQ(s.getInt("brojPobedaOHard"), 0);
    EXPECT_EQ(tekst("/GLAVNI/Ekran0/Statistika/Total/Broj0"), "0");
    EXPECT_EQ(s.getInt("brojPobedaXMulti"), 4);
    EXPECT_EQ(tekst("/GLAVNI/Ekran0/Statistika/TwoPlayers/Broj2"), "5");
    s.setInt("brojPobedaOEasy", 1);
    g.tap("DugmeReset2Play");
    g.frames(1);
    EXPECT_EQ(s.getInt("brojPobedaXMulti"), 0);
    EXPECT_EQ(s.getInt("brojNeresenoMulti"), 0);
    EXPECT_EQ(s.getInt("brojPobedaOEasy"), 1);
    g.back();
    g.frames(2);
    EXPECT_TRUE(aktivan("Single"));
    EXPECT_EQ(g.engine().scene().name, "8IksOks");  // back on the statistics is not back out of the game
}

TEST_F(IksOks, AThemeIsKeptAndDressesBothBoards) {
    ASSERT_TRUE(g.tap("Themes"));
    g.frames(2);
    ASSERT_TRUE(g.tap("Tema1"));
    g.frames(1);
    EXPECT_EQ(g.store().getInt("IksOksTema"), 1);
    auto slika = [&](const char* put) {
        return g.engine().findIncludingInactive(put)->getComponent<engine::SpriteRenderer>()->sprite;
    };
    EXPECT_EQ(slika("/GLAVNI/Ekran1/Single/Polje4/X"), "art/boardgames/tictactoe/paw.svg");
    EXPECT_EQ(slika("/GLAVNI/Ekran1/Multi/Polje0/O"), "art/boardgames/tictactoe/fish.svg");
    EXPECT_EQ(slika("/GLAVNI/Ekran1/GornjiMulti/TurnZnakX"), "art/boardgames/tictactoe/paw.svg");
    ASSERT_TRUE(g.tap("CloseThemes"));
    g.frames(1);
    g.scene("8IksOks");
    g.frames(2);
    EXPECT_EQ(slika("/GLAVNI/Ekran1/Single/Polje8/O"), "art/boardgames/tictactoe/fish.svg");
    g.store().setInt("IksOksTema", 99);  // a damaged choice shows the classic marks
    g.scene("8IksOks");
    g.frames(2);
    EXPECT_EQ(slika("/GLAVNI/Ekran1/Single/Polje8/O"), "art/boardgames/tictactoe/o.svg");
}

TEST_F(IksOks, EverySecondGameClosedAsksTheBridgeForAnAd) {
    most_test::Most& most = most_test::most(g);
    for (int i = 1; i <= 5; ++i) {
        postavi("XX.OO....");  // closes the panel shown (the first time: the one the board opens on)
        igraj(2);
        EXPECT_EQ(most.koliko("Reklame KrajMiniIgrice"), i / 2) << i;
    }
}

TEST_F(IksOks, BackAndExitLeaveForTheHub) {
    g.back();
    g.frames(2);
    EXPECT_EQ(g.engine().scene().name, "glavna");
}

}  // namespace
