// The game's text tables, every family in every language, read through the game's own reader:
// each position a loader reads is there and says something, each entry carries a scale that reads
// as a number, and the files hold exactly what the text catalogue (assets-src/texts) says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "game/localization/jezici.h"
#include "game/localization/tabela_tekstova.h"

namespace {

using game::TabelaTekstova;

// The main loader's 75 texts, by the position each one shows.
const std::vector<std::size_t> kBrojkeZaTekstove{
    19, 20, 22, 23, 34, 35, 24, 25, 27, 26, 36, 29, 31, 0,  2,  7,  3,  13, 3,  4,  5,  37, 6,  7,  11,
    9,  10, 12, 8,  38, 14, 16, 18, 17, 39, 40, 41, 42, 43, 32, 74, 45, 46, 73, 48, 49, 51, 52, 53, 54,
    55, 62, 56, 57, 30, 58, 5,  60, 61, 63, 64, 64, 66, 65, 67, 68, 69, 70, 71, 75, 76, 86, 92, 85, 44};

std::vector<std::size_t> spojeno(std::initializer_list<std::vector<std::size_t>> liste) {
    std::set<std::size_t> s;
    for (const auto& l : liste) s.insert(l.begin(), l.end());
    return {s.begin(), s.end()};
}

struct Porodica {
    const char* ime;
    std::string prefiks;
    std::string sufiks;
    std::size_t velicina;              // entries in every table of the family
    std::vector<std::size_t> citaju;   // positions some loader reads
    std::vector<std::size_t> saMerom;  // positions whose scale a loader applies

    std::string putanja(std::string_view kljuc) const { return prefiks + std::string(kljuc) + sufiks; }
};

void PrintTo(const Porodica& p, std::ostream* os) { *os << p.ime; }

// Who reads what: the maps of the loaders in src/game/localization and the reminder planner.
const std::vector<Porodica>& porodice() {
    static const std::vector<Porodica> sve{
        {"Glavni", "Lokalizacija/", "", 93, spojeno({kBrojkeZaTekstove, {59, 91}}), kBrojkeZaTekstove},
        // 100 and 225 are TextMic and TextContinue; the rest are the first scene's `indexes`.
        {"PrvaScena", "Lokalizacija/Interfejs/", "", 226, {100, 101, 102, 103, 112, 113, 225}, {100, 225}},
        {"MiniIgre",
         "MiniGames/",
         "Interfejs",
         99,
         spojeno({{39, 35, 36, 37, 54},
                  {39, 35, 36, 37, 61, 96, 97, 98},
                  {39, 35, 36, 37, 53},
                  {39, 35, 36, 81, 37},
                  {39, 35, 36, 37, 57, 58, 59, 54},
                  {35, 35, 36, 36, 37}}),
         {}},
        {"IksOksMastermind",
         "LokIksOksMasterMind/",
         "",
         111,
         spojeno({{77, 77, 77, 78, 78, 79, 81, 82, 84, 85, 86,  87,  88,  89,
                   90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 110},
                  {103, 104, 105, 106, 107, 107, 108, 108, 109}}),
         {}},
        {"Podsetnici", "Notifikacije/", "", 10, {0, 1, 2, 4, 5, 6, 7, 8, 9}, {}},
    };
    return sve;
}

bool prazan(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// Arabic presentation forms are U+FB50..U+FEFF, in UTF-8 EF AD 90 .. EF BB BF; nothing else the
// tables hold starts that way.
bool imaPrikazneOblike(const std::string& s) {
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i + 1]);
        if (static_cast<unsigned char>(s[i]) == 0xEF && b >= 0xAD && b <= 0xBB) return true;
    }
    return false;
}

class Tabele : public ::testing::TestWithParam<Porodica> {
protected:
    engine::Resources resources_{MACA_SOURCE_ASSETS};

    // The language's table, or a failed assertion naming the file.
    std::optional<TabelaTekstova> tabela(std::string_view kljuc) {
        std::string zasto;
        auto t = TabelaTekstova::ucitaj(resources_, GetParam().putanja(kljuc), &zasto);
        EXPECT_TRUE(t) << GetParam().putanja(kljuc) << ": " << zasto;
        return t;
    }
};

TEST_P(Tabele, EveryLanguageShowsSomethingAtEveryPositionALoaderReads) {
    for (const auto& jezik : game::kJezici) {
        const auto t = tabela(jezik.kljuc);
        if (!t) continue;
        for (std::size_t p : GetParam().citaju) {
            const auto s = t->tekst(p);
            ASSERT_TRUE(s) << GetParam().putanja(jezik.kljuc) << " ends before position " << p;
            EXPECT_FALSE(prazan(*s)) << GetParam().putanja(jezik.kljuc) << " position " << p;
            EXPECT_NE(*s, "-") << GetParam().putanja(jezik.kljuc) << " position " << p << " is the filler";
        }
    }
}

// A comment or a stray node between entries would shift every later position, and the count
// would no longer be the family's.
TEST_P(Tabele, EveryTableHoldsExactlyTheFamilysEntries) {
    for (const auto& jezik : game::kJezici) {
        if (const auto t = tabela(jezik.kljuc)) {
            EXPECT_EQ(t->broj(), GetParam().velicina) << GetParam().putanja(jezik.kljuc);
        }
    }
}

// The table-driven loader reads the scale of every entry it is given, whichever that is, so all
// of them carry one; the positions the main and first-scene loaders size their texts by are among them.
TEST_P(Tabele, EveryEntryCarriesAScaleThatReadsAsANumber) {
    for (const auto& jezik : game::kJezici) {
        const auto t = tabela(jezik.kljuc);
        if (!t) continue;
        for (std::size_t p = 0; p < t->broj(); ++p) {
            const auto v = t->velicina(p);
            ASSERT_TRUE(v) << GetParam().putanja(jezik.kljuc) << " position " << p;
            EXPECT_GT(*v, 0.5f) << GetParam().putanja(jezik.kljuc) << " position " << p;
            EXPECT_LE(*v, 1.0f) << GetParam().putanja(jezik.kljuc) << " position " << p;
        }
        for (std::size_t p : GetParam().saMerom) EXPECT_TRUE(t->velicina(p)) << p;
    }
}

// A table copied from English and never translated would pass every other check.
TEST_P(Tabele, EveryLanguageIsTranslatedNotCopiedFromEnglish) {
    const auto engleski = tabela(game::kJezici[0].kljuc);
    ASSERT_TRUE(engleski);
    for (const auto& jezik : game::kJezici) {
        if (jezik.kljuc == game::kJezici[0].kljuc) continue;
        const auto t = tabela(jezik.kljuc);
        if (!t) continue;
        std::size_t isti = 0;
        for (std::size_t p : GetParam().citaju) isti += t->tekst(p) == engleski->tekst(p);
        // Some words are the same in English ("Piano", "Total"); a fifth of them is not a few words.
        EXPECT_LE(isti * 5, GetParam().citaju.size()) << GetParam().putanja(jezik.kljuc) << ": " << isti << " of "
                                                      << GetParam().citaju.size() << " read texts are English";
    }
}

// The game shapes Arabic itself when it shows it; a table already in presentation forms would
// come out shaped twice. Thai must be Thai, or the Thai font has nothing to do.
TEST_P(Tabele, ArabicIsInLogicalOrderAndThaiIsThai) {
    const auto arapski = tabela(game::kArapski);
    const auto tajlandski = tabela(game::kTajlandski);
    ASSERT_TRUE(arapski && tajlandski);
    for (std::size_t p : GetParam().citaju) {
        const std::string a = arapski->tekst(p).value_or("");
        EXPECT_FALSE(imaPrikazneOblike(a)) << "Arabic position " << p;
        EXPECT_NE(a.find_first_of("\xD8\xD9"), std::string::npos) << "Arabic position " << p;
        // Thai letters are U+0E00..U+0E7F: E0 B8 xx and E0 B9 xx.
        const std::string t = tajlandski->tekst(p).value_or("");
        EXPECT_TRUE(t.find("\xE0\xB8") != std::string::npos || t.find("\xE0\xB9") != std::string::npos)
            << "Thai position " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(Porodice, Tabele, ::testing::ValuesIn(porodice()),
                         [](const auto& info) { return std::string(info.param.ime); });

// The first scene's microphone notice is entry 91 with every "###" replaced by entry 59.
TEST(MikrofonskoObavestenje, HasOnePlaceForItsSecondHalfInEveryLanguage) {
    engine::Resources r(MACA_SOURCE_ASSETS);
    for (const auto& jezik : game::kJezici) {
        const auto t = TabelaTekstova::ucitaj(r, "Lokalizacija/" + std::string(jezik.kljuc));
        ASSERT_TRUE(t) << jezik.kljuc;
        const std::string celo = t->tekst(91).value_or("");
        const std::string deo = t->tekst(59).value_or("");
        const auto gde = celo.find("###");
        ASSERT_NE(gde, std::string::npos) << jezik.kljuc;
        EXPECT_EQ(celo.find("###", gde + 1), std::string::npos) << jezik.kljuc;
        EXPECT_EQ(deo.find("###"), std::string::npos) << jezik.kljuc;
        EXPECT_EQ(deo.find('\n'), std::string::npos) << jezik.kljuc;
    }
}

// What the generator writes is read back letter for letter: ampersands, quotes and line breaks
// survive, every catalogue entry sits at its position and every other position is the filler.
TEST(KatalogTekstova, TablesHoldWhatTheCatalogueSays) {
    namespace fs = std::filesystem;
    const fs::path katalog = fs::path(MACA_SOURCE_ASSETS).parent_path() / "assets-src" / "texts";
    ASSERT_TRUE(fs::is_directory(katalog)) << katalog;
    engine::Resources r(MACA_SOURCE_ASSETS);
    std::set<std::string> nadjene;
    for (const auto& f : fs::directory_iterator(katalog)) {
        if (f.path().extension() != ".json") continue;
        std::ifstream in(f.path());
        const auto porodica = nlohmann::json::parse(in);
        const std::string sablon = porodica.at("path");
        nadjene.insert(sablon);
        for (const auto& jezik : game::kJezici) {
            std::string putanja = sablon;
            putanja.replace(putanja.find("{jezik}"), 7, jezik.kljuc);
            const auto t = TabelaTekstova::ucitaj(r, putanja);
            ASSERT_TRUE(t) << putanja;
            std::map<std::size_t, std::string> poKatalogu;
            for (const auto& e : porodica.at("entries"))
                poKatalogu[e.at("pos").get<std::size_t>()] =
                    e.at("texts").at(std::string(jezik.kljuc)).get<std::string>();
            for (std::size_t p = 0; p < t->broj(); ++p) {
                const auto it = poKatalogu.find(p);
                EXPECT_EQ(t->tekst(p), it == poKatalogu.end() ? "-" : it->second) << putanja << " position " << p;
            }
        }
    }
    std::set<std::string> ocekivane;
    for (const auto& p : porodice()) ocekivane.insert(p.prefiks + "{jezik}" + p.sufiks);
    EXPECT_EQ(nadjene, ocekivane);
}

}  // namespace
