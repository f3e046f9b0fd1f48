// Both board games read every text from their tables in all nineteen languages: none is left
// blank or as a table's placeholder, Thai texts get the Thai font, and Arabic ones come out
// shaped (presentation forms, no bare letters).
#include <gtest/gtest.h>

#include "engine/core/render.h"
#include "engine/store/store.h"
#include "game/boardgames/mastermind/pocetni_mastermind.h"
#include "game/localization/jezici.h"
#include "game/localization/loaderi_scena.h"
#include "harness/test_game.h"

namespace {

std::u32string kodovi(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t v = n == 1 ? c : c & (0x3F >> (n - 1));
        for (int k = 1; k < n && i + k < s.size(); ++k) v = (v << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += v;
        i += static_cast<std::size_t>(n);
    }
    return out;
}

TEST(BoardGameTexts, EveryLanguageFillsEveryTextAndArabicIsShaped) {
    for (const auto& jezik : game::kJezici) {
        for (const char* scena : {"7Mastermind", "8IksOks"}) {
            harness::TestGame g;
            g.store().setString("jezik", std::string(jezik.kljuc));
            g.store().setString("MasterPrvi", "aa");
            g.scene(scena);
            g.frames(1);
            int tekstova = 0;
            for (auto* loader : g.engine().findComponents<game::TekstoviIzTabele>()) {
                for (engine::TextRenderer* t : loader->Tekstovi) {
                    ASSERT_NE(t, nullptr);
                    ++tekstova;
                    const std::string where = std::string(scena) + " " + std::string(jezik.kljuc) + " " +
                        t->gameObject().path();
                    EXPECT_FALSE(t->text.empty()) << where;
                    EXPECT_NE(t->text, "-") << where;
                    if (jezik.kljuc == game::kTajlandski) {
                        EXPECT_EQ(t->font, "Noto Sans Thai") << where;
                    }
                    if (jezik.kljuc == game::kArapski) {
                        bool oblici = false;
                        for (char32_t c : kodovi(t->text)) {
                            // A lone hamza joins nothing and keeps its own code point.
                            EXPECT_FALSE(c >= 0x0622 && c <= 0x064A)
                                << where << " holds a bare letter U+" << std::hex << static_cast<unsigned>(c);
                            oblici = oblici || (c >= 0xFE70 && c <= 0xFEFF) || (c >= 0xFB50 && c <= 0xFDFF);
                        }
                        EXPECT_TRUE(oblici) << where;
                    }
                }
            }
            EXPECT_EQ(tekstova, std::string(scena) == "7Mastermind" ? 28 + 5 : 9 + 4) << scena;
        }
    }
}

}  // namespace

namespace {

float x(harness::TestGame& g, const std::string& path) {
    return g.engine().findIncludingInactive(path)->transform().position().x;
}

void ucitajNanovo(harness::TestGame& g, const std::string& jezik) {
    g.store().setString("jezik", jezik);
    for (auto* loader : g.engine().findComponents<game::TekstoviIzTabele>()) loader->Ucitaj();
}

}  // namespace

// A sentence made of a picture and a text ("X wins!", "Turn O", a peg and what it means) is read
// from the right in Arabic: its parts stand mirrored, so "X wins!" has the mark at the right and
// the text's "!" (its leftmost glyph once shaped) ends the row. Back in English the scene's own
// layout returns, however often the language goes back and forth.
TEST(BoardGameTexts, InArabicThePictureOfASentenceComesFirstFromTheRightAndItsExclamationEndsTheRow) {
    const std::string kartica = "/GLAVNI/Ekran1/Multi/Poruka/Kartica/";
    harness::TestGame g;
    g.store().setString("jezik", std::string(game::kArapski));
    g.scene("8IksOks");
    g.frames(1);
    const std::u32string pobeda = kodovi(
        g.engine().findIncludingInactive(kartica + "PobedioText")->getComponent<engine::TextRenderer>()->text);
    ASSERT_FALSE(pobeda.empty());
    EXPECT_EQ(pobeda.front(), U'!');
    for (const char* znak : {"PorukaX", "PorukaY"}) EXPECT_GT(x(g, kartica + znak), x(g, kartica + "PobedioText"));
    EXPECT_LT(x(g, kartica + "OKDugme"), x(g, kartica + "NereshenoText"));
    EXPECT_GT(x(g, "/GLAVNI/Ekran1/GornjiMulti/Tekst"), x(g, "/GLAVNI/Ekran1/GornjiMulti/TurnZnakX"));  // "Turn" first
    const float arapskiX = x(g, kartica + "PorukaX");

    ucitajNanovo(g, std::string(game::kEngleskiJezik));
    const std::string wins =
        g.engine().findIncludingInactive(kartica + "PobedioText")->getComponent<engine::TextRenderer>()->text;
    EXPECT_EQ(wins.back(), '!');
    EXPECT_LT(x(g, kartica + "PorukaX"), x(g, kartica + "PobedioText"));
    EXPECT_GT(x(g, kartica + "OKDugme"), x(g, kartica + "NereshenoText"));
    EXPECT_LT(x(g, "/GLAVNI/Ekran1/GornjiMulti/Tekst"), x(g, "/GLAVNI/Ekran1/GornjiMulti/TurnZnakX"));
    EXPECT_FLOAT_EQ(x(g, kartica + "PorukaX"), -arapskiX);
    ucitajNanovo(g, std::string(game::kArapski));
    ucitajNanovo(g, std::string(game::kArapski));
    EXPECT_FLOAT_EQ(x(g, kartica + "PorukaX"), arapskiX);

    harness::TestGame m;
    m.store().setString("jezik", std::string(game::kArapski));
    m.store().setString("MasterPrvi", "aa");
    m.scene("7Mastermind");
    m.frames(1);
    EXPECT_GT(x(m, "/ObjashnjenjeMaster/Crna"), x(m, "/ObjashnjenjeMaster/Tacno"));
    EXPECT_GT(x(m, "/ObjashnjenjeMaster/Bela"), x(m, "/ObjashnjenjeMaster/Pogresno"));
}
