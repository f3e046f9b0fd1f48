// The settings screen's language button: the cycle through the nineteen languages, the flag and
// the name it shows, what it stores, and the main scene's texts following it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/audio_source.h"
#include "game/frame/sound_service.h"
#include "game/localization/jezici.h"
#include "game/localization/promena_jezika.h"
#include "game/localization/xml_parser.h"
#include "harness/test_game.h"
#include "fixture_text.h"

namespace {

using namespace fixture_text;

// "العربية" as it must be drawn: alef isolated FE8D (nothing before it), lam initial FEDF (alef
// never joins forwards), ain medial FECC, reh final FEAE, beh initial FE91 (reh never joins
// forwards), yeh medial FEF4, teh marbuta final FE94; read from the right end.
const std::string kArabicName = u8(U"\uFE94\uFEF4\uFE91\uFEAE\uFECC\uFEDF\uFE8D");

class LanguageButton : public ::testing::Test {
protected:
    // The settings screen opens with these stored; an empty text leaves the key out.
    void openSettings(const std::string& jezik, int broj = -1) {
        if (!jezik.empty()) g.store().setString("jezik", jezik);
        if (broj >= 0) g.store().setInt("brojJezika", broj);
        g.scene("glavnaJezici");
        g.frames(1);
        g.engine().findIncludingInactive("Settings")->setActive(true);
        g.frames(1);
        sw = g.find("Settings")->getComponent<game::PromenaJezika>();
        ASSERT_NE(sw, nullptr);
    }
    // The index of the one flag shown, -1 when none, -2 when several.
    int flagShown() {
        int shown = -1;
        for (int i = 0; i < 19; ++i)
            if (g.engine().findIncludingInactive("Zastava" + std::to_string(i))->activeSelf())
                shown = shown == -1 ? i : -2;
        return shown;
    }
    engine::TextRenderer& name() { return *sw->ImeJezika; }
    engine::TextRenderer& mainText(std::size_t k) {
        return *g.find("Loader")->getComponent<game::xmlParser>()->Tekstovi.at(k);
    }

    harness::TestGame g = fixtureGame();
    game::PromenaJezika* sw = nullptr;
};

struct Step {
    int from, to;
};
void PrintTo(const Step& p, std::ostream* os) { *os << p.from << " to " << p.to; }

class LanguageCycle : public LanguageButton, public ::testing::WithParamInterface<Step> {};

TEST_P(LanguageCycle, StepsToTheNextLanguageShowsItStoresItAndReloadsTheTexts) {
    const int from = GetParam().from, to = GetParam().to;
    openSettings(std::string(game::kJezici[from].kljuc), from);
    EXPECT_EQ(flagShown(), from);
    ASSERT_TRUE(g.tap("DuggmmeJezik"));
    EXPECT_EQ(flagShown(), to);
    EXPECT_EQ(g.store().getString("jezik"), game::kJezici[to].kljuc);
    EXPECT_EQ(g.store().getInt("brojJezika", -1), to);
    EXPECT_EQ(name().text, to == 6 ? kArabicName : std::string(game::kJezici[to].ime));
    EXPECT_EQ(name().font, to == 17 ? "Noto Sans Thai" : "");
    const int entry = game::xmlParser::brojkeZaTekstove[0];
    const std::string expected = to == 6 ? arabicCat(entry)
        : to == 17                       ? thai(entry)
        : to == 18                       ? latin("pl", "main", entry)
                                         : latin("en", "main", entry);  // the others have no table here
    EXPECT_EQ(mainText(0).text, expected);
    EXPECT_EQ(mainText(73).font, to == 17 ? "Noto Sans Thai" : "");
}

INSTANTIATE_TEST_SUITE_P(Steps, LanguageCycle,
                         ::testing::Values(Step{18, 0}, Step{0, 1}, Step{5, 6}, Step{6, 7}, Step{16, 17}, Step{17, 18}),
                         [](const auto& info) {
                             return "From" + std::to_string(info.param.from) + "To" + std::to_string(info.param.to);
                         });

TEST_F(LanguageButton, PlaysTheClickAndGoesRoundAllNineteen) {
    openSettings("Engleski", 0);
    auto* click = g.find("Zvuk0")->getComponent<engine::AudioSource>();
    EXPECT_FALSE(click->isPlaying());
    for (int i = 1; i <= 19; ++i) {
        ASSERT_TRUE(g.tap("DuggmmeJezik"));
        EXPECT_EQ(flagShown(), i % 19);
    }
    EXPECT_TRUE(click->isPlaying());
    EXPECT_EQ(g.store().getString("jezik"), "Engleski");
}

TEST_F(LanguageButton, PressingElsewhereAndReleasingOnTheButtonDoesNothing) {
    openSettings("Engleski", 0);
    g.pressAt({10, 10});
    g.frames(2);
    ASSERT_TRUE(g.move("DuggmmeJezik"));
    g.release();
    g.frames(2);
    EXPECT_EQ(flagShown(), 0);
    EXPECT_EQ(g.store().getString("jezik"), "Engleski");
}

TEST_F(LanguageButton, AnUnknownStoredKeyShowsTheFirstNameAndNoFlag) {
    openSettings("Klingonski");
    EXPECT_EQ(flagShown(), -1);
    EXPECT_EQ(name().text, "English");
    EXPECT_EQ(name().font, "");
    EXPECT_EQ(g.store().getString("jezik"), "Klingonski");  // unchanged until the player switches
    EXPECT_EQ(mainText(0).text, latin("en", "main", game::xmlParser::brojkeZaTekstove[0]));
    g.tap("DuggmmeJezik");
    EXPECT_EQ(g.store().getString("jezik"), "Francuski");
}

TEST_F(LanguageButton, TheStoredIndexDecidesTheNextStepAndTheStoredKeyWhatIsShown) {
    openSettings("Ruski", 9);
    EXPECT_EQ(flagShown(), 3);
    EXPECT_EQ(name().text, "Pусский");
    g.tap("DuggmmeJezik");
    EXPECT_EQ(g.store().getString("jezik"), "Malezijski");
}

TEST_F(LanguageButton, ShowingArabicOrThaiAgainDoesNotChangeTheirNames) {
    openSettings("Arapski", 6);
    for (int i = 0; i < 2; ++i) {  // the screen opened twice
        g.find("Settings")->setActive(false);
        g.engine().findIncludingInactive("Settings")->setActive(true);
        EXPECT_EQ(name().text, kArabicName);
        EXPECT_EQ(mainText(1).text, arabicCat(game::xmlParser::brojkeZaTekstove[1]));
    }
    g.store().setString("jezik", "Tajlandski");
    g.find("Settings")->setActive(false);
    g.engine().findIncludingInactive("Settings")->setActive(true);
    EXPECT_EQ(name().text, "ภาษาไทย");
    EXPECT_EQ(name().font, "Noto Sans Thai");
}

}  // namespace
