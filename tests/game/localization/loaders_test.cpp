// The text loaders on small tables of our own: which entry each text shows, at which scale, in
// which font, Arabic shaped exactly once, and English standing in for whatever a table lacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/localization/loaderi_scena.h"
#include "game/localization/slojevi_teksta.h"
#include "game/localization/unique_localization.h"
#include "game/localization/xml_parser.h"
#include "game/localization/xml_prva_scena.h"
#include "harness/test_game.h"
#include "fixture_text.h"

namespace {

using harness::TestGame;
using namespace fixture_text;

// The font name expected for Thai. An empty font name stands for the standard font, which these
// tests expect for the other languages.
constexpr const char* kThai = "Noto Sans Thai";

// Tests load the scene once through open, then either check the texts as the load left them or run
// the loader again over the same text objects. The second route shows what one language leaves
// behind for the next.
class MainLoader : public ::testing::Test {
protected:
    // The language is stored before the scene loads, so the loader's first run already finds it.
    // An empty argument leaves the key unset, which differs from storing an empty string.
    void open(const std::string& jezik) {
        if (!jezik.empty()) g.store().setString("jezik", jezik);
        g.scene("glavnaJezici");
        // Nothing here calls the loader: the tests rely on the texts being filled by the time this
        // frame is over.
        g.frames(1);
        parser = g.find("Loader")->getComponent<game::xmlParser>();
        ASSERT_NE(parser, nullptr);
        ASSERT_EQ(parser->Tekstovi.size(), 74u);
    }
    // The scene is not reloaded, so fonts, scales and shaped texts from the previous language are
    // still in place when PromeniJezik runs.
    void rerun(const std::string& jezik) {
        g.store().setString("jezik", jezik);
        parser->PromeniJezik();
    }
    // Needs open to have run first, since parser is null until then.
    engine::TextRenderer& text(std::size_t k) { return *parser->Tekstovi.at(k); }
    // Translates a text's place in Tekstovi into its position in the table; the two numberings
    // differ. Text 57 shows entry 60 and text 5 shows entry 35.
    int entry(std::size_t k) const { return game::xmlParser::brojkeZaTekstove[k]; }

    // Declared before parser, which points into the scene this game owns. GoogleTest builds a new
    // fixture object for each test, so parser starts at null again.
    TestGame g = fixtureGame();
    game::xmlParser* parser = nullptr;
};

TEST_F(MainLoader, FillsEachTextFromItsEntryAtThatEntrysScale) {
    open("Engleski");
    EXPECT_EQ(parser->aset, "Lokalizacija/Engleski");
    for (std::size_t k = 0; k < 74; ++k) {
        EXPECT_EQ(text(k).text, latin("en", "main", entry(k))) << "text " << k;
        const engine::Vec3 s = text(k).transform().localScale();
        EXPECT_FLOAT_EQ(s.x, scaleOf(entry(k))) << "text " << k;
        // With x already checked against the table, comparing y and z to x proves that the one
        // number is applied to all three axes.
        EXPECT_FLOAT_EQ(s.y, s.x);
        EXPECT_FLOAT_EQ(s.z, s.x);
        EXPECT_EQ(text(k).font, "") << "text " << k;
    }
    // The positions that serve two texts.
    EXPECT_EQ(text(16).text, text(18).text);
    EXPECT_EQ(text(60).text, text(61).text);
}

TEST_F(MainLoader, TheTablesScaleReplacesWhateverTheSceneGave) {
    open("Engleski");
    // Guards the 0.8 below: if the map changes and text 57 shows another entry, the test stops
    // here instead of comparing with the wrong scale.
    ASSERT_EQ(entry(57), 60);  // written with the scale 0.8
    // Three different values, none of them 0.8. A loader that multiplied would give 2.4, 1.6 and
    // 4, and one that set x alone would leave 2 and 5.
    text(57).transform().setLocalScale({3, 2, 5});
    parser->PromeniJezik();
    const engine::Vec3 s = text(57).transform().localScale();
    EXPECT_FLOAT_EQ(s.x, 0.8f);
    EXPECT_FLOAT_EQ(s.y, 0.8f);
    EXPECT_FLOAT_EQ(s.z, 0.8f);
}

TEST_F(MainLoader, GivesEntry59) {
    open("Engleski");
    EXPECT_EQ(parser->VratiTekst(), "en main 59");
    rerun("Poljski");  // a short table: English fills in
    EXPECT_EQ(parser->VratiTekst(), "en main 59");
}

TEST_F(MainLoader, ThaiGetsTheThaiFontAndTheNextLanguageTheStandardOneBack) {
    open("Tajlandski");
    for (std::size_t k = 0; k < 74; ++k) {
        EXPECT_EQ(text(k).font, kThai) << "text " << k;
        EXPECT_EQ(text(k).text, thai(entry(k))) << "text " << k;
    }
    // The same text objects go from Thai to Polish, so the empty font must come from the loader
    // resetting it, not from a fresh scene.
    rerun("Poljski");
    for (std::size_t k = 0; k < 74; ++k) EXPECT_EQ(text(k).font, "") << "text " << k;
}

TEST_F(MainLoader, ArabicIsShapedOnceHoweverOftenItIsApplied) {
    open("Arapski");
    // The check comes before the call, so run 0 sees the result of the scene load and runs 1 and 2
    // see the result of a repeated PromeniJezik.
    for (int run = 0; run < 3; ++run) {
        for (std::size_t k = 0; k < 74; ++k)
            EXPECT_EQ(text(k).text, arabicCat(entry(k))) << "run " << run << ", text " << k;
        parser->PromeniJezik();
    }
    parser->SrediArapskiObicni();  // once more over texts already shaped
    EXPECT_EQ(text(0).text, arabicCat(entry(0)));
    EXPECT_EQ(text(0).font, "");
}

TEST_F(MainLoader, AShortTableFallsBackToEnglishPositionByPositionAndSaysWhere) {
    open("Poljski");
    for (std::size_t k = 0; k < 74; ++k) {
        // The Polish fixture table ends at position 39, so entry 39 is still Polish and entry 40
        // is the first taken from English.
        const bool own = entry(k) < 40;
        EXPECT_EQ(text(k).text, latin(own ? "pl" : "en", "main", entry(k))) << "text " << k;
    }
    EXPECT_TRUE(g.logged("Tabela Lokalizacija/Poljski nema unos 74; uzet engleski"));
    EXPECT_TRUE(g.logged("Tabela Lokalizacija/Poljski nema unos 92; uzet engleski"));
    // Entry 35 has no scale: its text keeps the scale it had, and the log says so.
    ASSERT_EQ(entry(5), 35);
    // Entry 35 lies below 40, so its text is Polish even though its scale is missing: text and
    // scale are handled separately. 1.0 is the scale from the scene.
    EXPECT_FLOAT_EQ(text(5).transform().localScale().x, 1.0f);
    EXPECT_TRUE(g.logged("Tabela Lokalizacija/Poljski: unos 35 nema velicinu u prvom atributu"));
}

// MainLoader is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class UnknownKey : public MainLoader, public ::testing::WithParamInterface<std::string> {};

TEST_P(UnknownKey, ReadsEnglishAndNamesTheMissingTable) {
    open(GetParam());
    for (std::size_t k = 0; k < 74; ++k) EXPECT_EQ(text(k).text, latin("en", "main", entry(k))) << "text " << k;
    EXPECT_TRUE(g.logged("Tabela Lokalizacija/" + GetParam() + ": nema datoteke; tekstovi se uzimaju iz engleske"));
}

// Klingonski is not among the languages the keys step through, while Francuski is, yet neither has
// a main table in the fixture. Both must end the same way. The values also become test names, so
// they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Keys, UnknownKey, ::testing::Values("Klingonski", "Francuski"),
                         [](const auto& info) { return info.param; });

// Before the first scene has stored a language there is none: that is English, and nothing is missing.
TEST_F(MainLoader, NoStoredLanguageIsEnglish) {
    open("");
    for (std::size_t k = 0; k < 74; ++k) EXPECT_EQ(text(k).text, latin("en", "main", entry(k))) << "text " << k;
    // A fragment is enough here: it belongs to the message that UnknownKey expects, whatever the
    // table is called.
    EXPECT_FALSE(g.logged("nema datoteke"));
}

TEST_F(MainLoader, ZAndXStepThroughTheLanguagesInTheTablesOrder) {
    open("Engleski");
    struct Step {
        engine::Key key;
        const char* jezik;
    };
    // Each step starts from the language the previous one stored, so the order of the rows
    // matters. X from Engleski wraps round to Grcki, and Z from there wraps back to Engleski.
    const Step steps[] = {{engine::Key::X, "Grcki"},   {engine::Key::Z, "Engleski"}, {engine::Key::Z, "Francuski"},
                          {engine::Key::Z, "Spanski"}, {engine::Key::Z, "Ruski"},    {engine::Key::Z, "Portugalski"},
                          {engine::Key::Z, "Nemacki"}, {engine::Key::Z, "Arapski"}};
    for (const Step& s : steps) {
        g.key(s.key);
        EXPECT_EQ(g.store().getString("jezik"), s.jezik);
    }
    EXPECT_EQ(text(0).text, arabicCat(entry(0)));  // the loader ran again
    g.key(engine::Key::Z);
    EXPECT_EQ(g.store().getString("jezik"), "Holandski");
}

// ---- the mini-game scenes' loaders -----------------------------------------------------------

struct SceneLoaderCase {
    // Both the name of the scene object that carries the loader and the suffix of the test's name,
    // so it must be unique and a valid identifier part.
    const char* loader;
    // The middle word of the fixture's Latin texts, as in "en arcade 39"; it shows which family of
    // tables a text came from.
    const char* family;
    std::vector<int> entries;  // text k shows entries[k]
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SceneLoaderCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const SceneLoaderCase& p, std::ostream* os) { *os << p.loader; }

// Order and repeats both count, because the index in the list is the index in Tekstovi. For
// XMLSpikes text 3 shows entry 81 and text 4 entry 37; for XMLMastermind2 texts 0 and 1 both show
// entry 35.
const SceneLoaderCase kSceneLoaders[] = {
    {"XMLFood", "arcade", {39, 35, 36, 37, 54}},
    {"XMLJump", "arcade", {39, 35, 36, 37, 61, 96, 97, 98}},
    {"XMLMini", "arcade", {39, 35, 36, 37, 53}},
    {"XMLSpikes", "arcade", {39, 35, 36, 81, 37}},
    {"XMLWatchOut", "arcade", {39, 35, 36, 37, 57, 58, 59, 54}},
    {"XMLMastermind2", "arcade", {35, 35, 36, 36, 37}},
    {"XMLMastermind", "board", {77, 77, 77, 78, 78, 79, 81, 82, 84, 85, 86,  87,  88,  89,
                                90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 110}},
    {"IksOksXML", "board", {103, 104, 105, 106, 107, 107, 108, 108, 109}},
};

class SceneLoader : public ::testing::TestWithParam<SceneLoaderCase> {
protected:
    game::TekstoviIzTabele& open(const std::string& jezik) {
        g.store().setString("jezik", jezik);
        g.scene("sceneJezici");
        g.frames(1);
        auto* l = g.find(GetParam().loader)->getComponent<game::TekstoviIzTabele>();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns a reference.
        EXPECT_NE(l, nullptr);
        EXPECT_EQ(l->Tekstovi.size(), GetParam().entries.size());
        return *l;
    }
    TestGame g = fixtureGame();
};

TEST_P(SceneLoader, FillsItsTextsByItsMapAndLeavesTheirScale) {
    game::TekstoviIzTabele& l = open("Engleski");
    const auto& entries = GetParam().entries;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        EXPECT_EQ(l.Tekstovi[k]->text, latin("en", GetParam().family, entries[k])) << "text " << k;
        // Unlike the main loader, these loaders take no scale from the table, so the scene's 1.0
        // must survive.
        EXPECT_FLOAT_EQ(l.Tekstovi[k]->transform().localScale().x, 1.0f);
        EXPECT_EQ(l.Tekstovi[k]->font, "");
    }
}

TEST_P(SceneLoader, ThaiFontForThai) {
    game::TekstoviIzTabele& l = open("Tajlandski");
    for (std::size_t k = 0; k < l.Tekstovi.size(); ++k) {
        EXPECT_EQ(l.Tekstovi[k]->font, kThai) << "text " << k;
        EXPECT_EQ(l.Tekstovi[k]->text, thai(GetParam().entries[k])) << "text " << k;
    }
}

TEST_P(SceneLoader, ShapesEveryTextForArabicOnce) {
    game::TekstoviIzTabele& l = open("Arapski");
    // A second pass over texts that open has already filled and shaped; shaping the shaped result
    // again would show up as a difference.
    l.Ucitaj();
    for (std::size_t k = 0; k < l.Tekstovi.size(); ++k)
        EXPECT_EQ(l.Tekstovi[k]->text, arabicCat(GetParam().entries[k])) << "text " << k;
}

TEST_P(SceneLoader, AMissingTableLeavesEnglishNotBlanks) {
    game::TekstoviIzTabele& l = open("Grcki");
    for (std::size_t k = 0; k < l.Tekstovi.size(); ++k)
        EXPECT_EQ(l.Tekstovi[k]->text, latin("en", GetParam().family, GetParam().entries[k])) << "text " << k;
    // The path differs between the two families, so the expected message is built from the
    // loader's own aset.
    EXPECT_TRUE(g.logged("Tabela " + l.aset + ": nema datoteke"));
}

INSTANTIATE_TEST_SUITE_P(Loaders, SceneLoader, ::testing::ValuesIn(kSceneLoaders),
                         [](const auto& info) { return std::string(info.param.loader); });

TEST(SceneLoaders, ReadTheirOwnFamilysTable) {
    TestGame g = fixtureGame();
    g.store().setString("jezik", "Poljski");
    g.scene("sceneJezici");
    g.frames(1);
    // For this family the language key sits between a folder and the suffix Interfejs; the board
    // family below has the folder and the key alone.
    EXPECT_EQ(g.find("XMLSpikes")->getComponent<game::TekstoviIzTabele>()->aset, "MiniGames/PoljskiInterfejs");
    EXPECT_EQ(g.find("IksOksXML")->getComponent<game::TekstoviIzTabele>()->aset, "LokIksOksMasterMind/Poljski");
    // Polish has entries up to 39 only: the spikes' 35, 36 and 39 are its own, 37 and 81 English.
    auto& t = g.find("XMLSpikes")->getComponent<game::TekstoviIzTabele>()->Tekstovi;
    EXPECT_EQ(t[0]->text, "pl arcade 39");
    EXPECT_EQ(t[3]->text, "en arcade 81");
    EXPECT_EQ(t[4]->text, "pl arcade 37");
    EXPECT_TRUE(g.logged("Tabela MiniGames/PoljskiInterfejs nema unos 81; uzet engleski"));
}

// ---- the first scene -------------------------------------------------------------------------

class FirstScene : public ::testing::Test {
protected:
    // As in MainLoader, the language goes into the store before the scene loads, and an empty
    // argument leaves it unset.
    game::xmlPrvaScena& open(const std::string& jezik) {
        if (!jezik.empty()) g.store().setString("jezik", jezik);
        g.scene("sceneJezici");
        g.frames(1);
        return *g.find("PrvaScena")->getComponent<game::xmlPrvaScena>();
    }
    TestGame g = fixtureGame();
};

TEST_F(FirstScene, FillsTheMicrophoneAndContinueLabelsAtTheirScalesAndTheOthersByIndex) {
    game::xmlPrvaScena& l = open("Engleski");
    EXPECT_EQ(l.TextMic->text, "en first 100");
    EXPECT_EQ(l.TextContinue->text, "en first 225");
    EXPECT_FLOAT_EQ(l.TextContinue->transform().localScale().y, scaleOf(225));
    EXPECT_FLOAT_EQ(l.TextContinue->transform().localScale().z, scaleOf(225));
    EXPECT_EQ(l.otherTexts[0]->text, "en first 5");
    // The line break inside the entry is kept here, whereas the list-driven loader turns it into a
    // space.
    EXPECT_EQ(l.otherTexts[1]->text, "en first 104\nline two");
    EXPECT_EQ(l.otherTexts[2]->text, "en first 224");
    EXPECT_FLOAT_EQ(l.otherTexts[2]->transform().localScale().x, 1.0f);  // only the two labels take a scale
}

TEST_F(FirstScene, ThaiAndArabic) {
    game::xmlPrvaScena& l = open("Tajlandski");
    for (auto* t : {l.TextMic, l.TextContinue, l.otherTexts[0], l.otherTexts[2]}) EXPECT_EQ(t->font, kThai);
    EXPECT_EQ(l.TextMic->text, thai(100));
    g.store().setString("jezik", "Arapski");
    l.Ucitaj();
    // The first call moves the texts from Thai to Arabic; the second meets texts already shaped
    // and must leave the same result.
    l.Ucitaj();
    EXPECT_EQ(l.TextMic->font, "");
    EXPECT_EQ(l.TextMic->text, arabicCat(100));
    EXPECT_EQ(l.otherTexts[2]->text, arabicCat(224));
}

TEST_F(FirstScene, MainTableEntriesForTheMicrophoneScreen) {
    game::xmlPrvaScena& l = open("");
    // The answer comes from the main table, although this scene's own labels are filled from the
    // "first" family.
    EXPECT_EQ(l.VratiMiTekst2(59), "en main 59");  // no language stored yet: English
    // No Ucitaj follows, so VratiMiTekst2 has to look up the stored language when it is called.
    g.store().setString("jezik", "Arapski");
    // Entry 91 is two lines, each shaped by itself: ٩١ and the cat, then "peace".
    const std::string shaped = u8(U"\u0669\u0661 \uFE94\uFEC4\uFED7\n\uFEE1\uFEFC\uFEB3");
    // The shaped line is in display order: the word's letters are reversed and the number now
    // precedes it, but its digits keep their order, 91 becoming U+0669 U+0661. In the second line
    // lam and alef merge into one ligature, so four letters give three characters.
    EXPECT_EQ(l.VratiMiTekst2(91), shaped);
    // The lines are shaped one by one and then joined with a space, so the first line stays first.
    // Joining before shaping would reverse the whole and put the second line in front.
    EXPECT_EQ(game::xmlPrvaScena::OblikujISpoji("قطة 91\nسلام"),
              u8(U"\u0669\u0661 \uFE94\uFEC4\uFED7 \uFEE1\uFEFC\uFEB3"));
    // A carriage return with its line feed counts as one break and gives one space, not two.
    EXPECT_EQ(game::xmlPrvaScena::OblikujISpoji("a\r\nb\nc"), "a b c");
}

TEST_F(FirstScene, ZStepsForwardOnly) {
    game::xmlPrvaScena& l = open("Tajlandski");
    // The main loader steps back on X; here the key must leave the stored language alone.
    g.key(engine::Key::X);
    EXPECT_EQ(g.store().getString("jezik"), "Tajlandski");
    g.key(engine::Key::Z);
    EXPECT_EQ(g.store().getString("jezik"), "Poljski");
    EXPECT_EQ(l.TextMic->font, "");
    // Entry 100 is missing from the Polish table, so the text is English while the stored language
    // stays Polish.
    EXPECT_EQ(l.TextMic->text, "en first 100");  // Polish stops at 39
}

// ---- the list-driven loader and the text layers -------------------------------------------------

TEST(ListDrivenLoader, ScalesEachTextFromItsFirstScaleAndJoinsTheHowToPlayLines) {
    TestGame g = fixtureGame();
    g.scene("sceneJezici");
    g.frames(1);
    auto& u = *g.find("Unique")->getComponent<game::uniqueLocalization>();
    ASSERT_EQ(u.texts.size(), 3u);
    engine::GameObject& naslov = *g.find("Naslov");
    // Table scale 0.8 gives 1.6, 1.6 and 0.8, so the object started at 2, 2 and 1. If the second
    // run multiplied the current scale instead of the first one, it would give 1.28, 1.28 and
    // 0.64.
    for (int run = 0; run < 2; ++run) {  // the scale does not compound
        u.ChangeLanguage("Engleski");
        EXPECT_EQ(naslov.getComponent<engine::TextRenderer>()->text, "en first 60");
        const engine::Vec3 s = naslov.transform().localScale();
        EXPECT_FLOAT_EQ(s.x, 1.6f);
        EXPECT_FLOAT_EQ(s.y, 1.6f);
        EXPECT_FLOAT_EQ(s.z, 0.8f);
        EXPECT_FLOAT_EQ(u.texts[0].textScale, 0.8f);
    }
    // The same entry 104 that the first scene shows on two lines, here with the break replaced by
    // a space.
    EXPECT_EQ(g.find("Uputstvo")->getComponent<engine::TextRenderer>()->text, "en first 104 line two");
    EXPECT_EQ(u.texts[1].basicPos.y, -1.0f);
    // The chosen language is stored under "language" as well as under "jezik", which the other
    // loaders read.
    EXPECT_EQ(g.store().getString("language"), "Engleski");
    EXPECT_FLOAT_EQ(u.VratiVelicinu(60), 0.8f);

    // Choosing by index also stores the index itself, and fills the texts at once without a
    // separate ChangeLanguage call.
    u.ChangeLanguageByIndex(6);
    EXPECT_EQ(g.store().getInt("setovan_indeks_jezik_a"), 6);
    EXPECT_EQ(g.store().getString("jezik"), "Arapski");
    EXPECT_EQ(naslov.getComponent<engine::TextRenderer>()->text, arabicCat(60));
    u.ChangeLanguageByIndex(17);
    EXPECT_EQ(naslov.getComponent<engine::TextRenderer>()->font, kThai);
    // With nineteen languages the valid indexes run from 0 to 18, so 19 is the first one past the
    // end. The check compares with Tajlandski, left by the call with 17.
    u.ChangeLanguageByIndex(19);  // past the list: nothing changes
    EXPECT_EQ(g.store().getString("language"), "Tajlandski");
}

TEST(TextLayers, PutTheirTextOnTheNamedLayerAndOrder) {
    TestGame g = fixtureGame();
    g.scene("sceneJezici");
    g.frames(1);
    auto* a = g.find("Natpis")->getComponent<engine::TextRenderer>();
    EXPECT_EQ(a->sortingLayer, "TextMeni");
    EXPECT_EQ(a->sortingOrder, 4);
    auto* b = g.find("Natpis2")->getComponent<engine::TextRenderer>();
    EXPECT_EQ(b->sortingLayer, "UI");
    EXPECT_EQ(b->sortingOrder, 9);
    // Spoils the order set at load, so that the 9 checked below can come only from the RefreshText
    // message.
    b->sortingOrder = 0;
    // The message goes to the object by name, and its handler must apply the order again, not just
    // once at the start.
    g.engine().send("Natpis2", "RefreshText");
    EXPECT_EQ(b->sortingOrder, 9);
}

}  // namespace
