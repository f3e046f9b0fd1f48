// Reading a text table: entries by position, inner text, the scale attribute; and the reminder
// tables of all nineteen languages.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/resources.h"
#include "game/localization/jezici.h"
#include "game/localization/tabela_tekstova.h"

namespace {

using game::TabelaTekstova;

TEST(TabelaTekstova, EveryChildOfTheRootTakesAPosition) {
    std::string why;
    const auto t = TabelaTekstova::procitaj(
        "<Root>\n  <a velicina=\"0.85\">Prvi</a>\n  <!-- ovde ne sme komentar -->\n"
        "  <b>dva\nreda</b>\n  <c>x<i>y</i>z</c>\n  <d k=\"0,5\"/>\n</Root>",
        &why);
    ASSERT_TRUE(t) << why;
    ASSERT_EQ(t->broj(), 5u);
    EXPECT_EQ(t->tekst(0), "Prvi");
    EXPECT_EQ(t->tekst(1), " ovde ne sme komentar ");  // why a comment shifts every entry after it
    EXPECT_EQ(t->tekst(2), "dva\nreda");
    EXPECT_EQ(t->tekst(3), "xyz");
    EXPECT_EQ(t->tekst(4), "");
    EXPECT_EQ(t->tekst(5), std::nullopt);
    EXPECT_FLOAT_EQ(t->velicina(0).value_or(-1), 0.85f);
    EXPECT_EQ(t->velicina(2), std::nullopt);
    EXPECT_EQ(t->velicina(4), std::nullopt);  // a comma is not the decimal point of these files
}

TEST(TabelaTekstova, AScaleIsAFiniteNumberThatKeepsTheTextOnTheScreen) {
    const auto t = TabelaTekstova::procitaj(
        "<R><a v=\"nan\">x</a><a v=\"inf\">x</a><a v=\"1e30\">x</a><a v=\"0\">x</a><a v=\"-0.9\">x</a>"
        "<a v=\"10\">x</a><a v=\"0.01\">x</a></R>");
    ASSERT_TRUE(t);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(t->velicina(i), std::nullopt) << i;
    EXPECT_EQ(t->velicina(5), 10.0f);
    EXPECT_EQ(t->velicina(6), 0.01f);
}

// The text collector walks the entry without recursion, so depth cannot run the stack out.
TEST(TabelaTekstova, AnEntryNestedVeryDeepIsReadWhole) {
    constexpr int kDepth = 200000;
    std::string xml = "<R><a>";
    for (int i = 0; i < kDepth; ++i) xml += "<i>";
    xml += "dno";
    for (int i = 0; i < kDepth; ++i) xml += "</i>";
    xml += "posle</a><b>dva</b></R>";
    const auto t = TabelaTekstova::procitaj(xml);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->tekst(0), "dnoposle");
    EXPECT_EQ(t->tekst(1), "dva");
}

TEST(TabelaTekstova, RefusesWhatIsNotATable) {
    for (const char* bad : {"<?xml version=\"1.0\"?><a><b>x</b></a>", "<!-- c --><a><b>x</b></a>", "<a><b>x</a>", ""}) {
        std::string why;
        EXPECT_FALSE(TabelaTekstova::procitaj(bad, &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
}

TEST(ReminderTables, AllNineteenHoldTenTextsInTheirOwnLanguage) {
    engine::Resources r(MACA_SOURCE_ASSETS);
    const auto english = TabelaTekstova::ucitaj(r, "Notifikacije/Engleski");
    ASSERT_TRUE(english);
    for (const auto& jezik : game::kJezici) {
        const std::string path = "Notifikacije/" + std::string(jezik.kljuc);
        std::string why;
        const auto t = TabelaTekstova::ucitaj(r, path, &why);
        ASSERT_TRUE(t) << path << ": " << why;
        EXPECT_GE(t->broj(), 10u) << path;
        for (std::size_t i = 0; i < 10; ++i) {
            const std::string s = t->tekst(i).value_or("");
            EXPECT_NE(s.find_first_not_of(" \n\t"), std::string::npos) << path << " position " << i;
            if (jezik.kljuc != "Engleski") {
                EXPECT_NE(s, english->tekst(i)) << path << " position " << i;
            }
        }
    }
}

TEST(ReminderTables, ArabicIsStoredInLogicalOrder) {
    engine::Resources r(MACA_SOURCE_ASSETS);
    const auto t = TabelaTekstova::ucitaj(r, "Notifikacije/Arapski");
    ASSERT_TRUE(t);
    for (std::size_t i = 0; i < t->broj(); ++i) {
        const std::string s = *t->tekst(i);
        // Presentation forms are U+FB50 and up: EF AD 90 .. EF BB BC in UTF-8.
        EXPECT_EQ(s.find("\xEF\xAD"), std::string::npos) << i;
        EXPECT_EQ(s.find("\xEF\xBA"), std::string::npos) << i;
        EXPECT_EQ(s.find("\xEF\xBB"), std::string::npos) << i;
        EXPECT_NE(s.find_first_of("\xD8\xD9"), std::string::npos) << i;  // letters of the U+0600 block
    }
}

}  // namespace
