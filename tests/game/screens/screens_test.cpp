// The secondary screens: settings (the on-screen cat, sign-in), the two rating screens, share and
// contact with pages from the configuration, credits, how to play and its shortcuts.
#include <gtest/gtest.h>

#include "../glavna_fixture.h"
#include "engine/core/engine.h"
#include "engine/core/render.h"
#include "engine/store/store.h"
#include "game/frame/shared_flags.h"
#include "game/screens/ekrani.h"
#include "game/screens/ponuda_ocene.h"
#include "harness/test_game.h"

namespace {

using F = game::KontrolaMackeFlags;

// Stands in for the host bridge: records what the screens ask of it.
class FakeKomunikacija : public engine::Component {
public:
    // Calls are kept in the order they arrive, a text argument following its method after a space,
    // so a test can compare the whole sequence and catch a repeated or misplaced call.
    std::vector<std::string> heard;
    void MoreGamesLink() { heard.push_back("MoreGamesLink"); }
    void PrivacyLink() { heard.push_back("PrivacyLink"); }
    void RateLink() { heard.push_back("RateLink"); }
    void FaceLike() { heard.push_back("FaceLike"); }
    void FollowUS() { heard.push_back("FollowUS"); }
    void Share() { heard.push_back("Share"); }
    void MailUS() { heard.push_back("MailUS"); }
    void RateUS() { heard.push_back("RateUS"); }
    void PodesiChatHead(const std::string& s) { heard.push_back("PodesiChatHead " + s); }
    void PozoviPermisijuMicrophone() { heard.push_back("PozoviPermisijuMicrophone"); }
    void OdbioPermisijuMicrophone() { heard.push_back("OdbioPermisijuMicrophone"); }
    // The methods are listed here by name, because the screens reach the bridge by name and not by
    // type; a new hook needs its entry here as well as its body above.
    static void describe(engine::Describe<FakeKomunikacija>& d) {
        MACA_OPS(d, MoreGamesLink, PrivacyLink, RateLink, FaceLike, FollowUS, Share, MailUS, RateUS, PodesiChatHead,
                 PozoviPermisijuMicrophone, OdbioPermisijuMicrophone);
    }
};

// Nothing runs until a test calls open(), so each test can choose its page addresses first; host
// stays null until then.
struct Screens : ::testing::Test {
    harness::TestGame g;
    FakeKomunikacija* host = nullptr;
    // The order matters: the links go into the resources before the scenes that use them are
    // opened, and the component type is registered before one is added. An empty text leaves the
    // configuration as it is, which is the case with no pages.
    void open(const std::string& links = "") {
        if (!links.empty()) g.engine().resources().putText("config/linkovi.json", links);
        glavna_fixture::otvori(g);
        g.engine().registry().add<FakeKomunikacija>("FakeKomunikacija");
        host = &g.engine().addComponent<FakeKomunikacija>(g.engine().createObject("Komunikacija"));
        g.wait(2.5);
    }
    // The lookup includes inactive objects, since a closed panel still has to be found to be
    // reported as hidden. The result is used without a null check, so the name must exist in the
    // loaded scenes. A visible object under a hidden parent counts as not shown.
    bool shown(const std::string& n) { return g.engine().findIncludingInactive(n)->activeInHierarchy(); }
    // Switches screens by message, as the game's own objects can, and plays two frames so that the
    // change has taken effect before anything is checked.
    void ekran(int n) {
        g.engine().send("KontrolaEkrana", "UpaliEkran", n);
        g.frames(2);
    }
};

// The saved choice has three states: no key before the first tap, 1 for on and 2 for off. A cat
// that was turned off can thus be told from one that was never chosen.
TEST_F(Screens, ANewInstallHasTheDesktopCatOffAndTwoTapsAlternate) {
    open();
    EXPECT_FALSE(g.store().hasKey("KeepOnScreen"));
    g.tap("DugmeSettings");
    g.frames(1);
    // With nothing saved, the host has heard UgasiHead exactly once by the time the settings are
    // open; the two taps below then add one message each.
    ASSERT_EQ(host->heard, std::vector<std::string>{"PodesiChatHead UgasiHead"});
    EXPECT_FALSE(shown("CheckOn"));
    g.tap("DugmmeHead");
    EXPECT_EQ(g.store().getInt("KeepOnScreen"), 1);
    EXPECT_TRUE(shown("CheckOn"));
    g.tap("DugmmeHead");
    EXPECT_EQ(g.store().getInt("KeepOnScreen"), 2);
    EXPECT_FALSE(shown("CheckOn"));
    EXPECT_EQ(
        host->heard,
        (std::vector<std::string>{"PodesiChatHead UgasiHead", "PodesiChatHead UpaliHead", "PodesiChatHead UgasiHead"}));
}

// The microphone switch keeps the player's answer and tells the host, which on a phone asks its
// system; with no answer saved the box is not ticked.
TEST_F(Screens, TheMicrophoneSwitchKeepsTheAnswerAndTellsTheHost) {
    open();
    g.tap("DugmeSettings");
    g.frames(1);
    // The full path is needed because the cat's switch has a CheckOn of its own, so the bare name
    // would not say which box is meant.
    EXPECT_FALSE(shown("/Ekrani/SettingsGlavniEkran/DugmmeMikrofon/CheckOn"));
    g.tap("DugmmeMikrofon");
    // The answer is saved as text, "da" after the first tap and "ne" after the second, and the
    // tick follows it at once, with no frame played between.
    EXPECT_EQ(g.store().getString("DozvolaMikrofona"), "da");
    EXPECT_TRUE(shown("/Ekrani/SettingsGlavniEkran/DugmmeMikrofon/CheckOn"));
    g.tap("DugmmeMikrofon");
    EXPECT_EQ(g.store().getString("DozvolaMikrofona"), "ne");
    EXPECT_FALSE(shown("/Ekrani/SettingsGlavniEkran/DugmmeMikrofon/CheckOn"));
    // The first entry comes from the cat's switch and not from the microphone; after it each tap
    // adds one call, a request for "da" and a refusal for "ne".
    EXPECT_EQ(host->heard,
              (std::vector<std::string>{"PodesiChatHead UgasiHead", "PozoviPermisijuMicrophone",
                                        "OdbioPermisijuMicrophone"}));
}

TEST_F(Screens, SignInAndOutShowByTheServicesAnswer) {
    open();
    g.tap("DugmeSettings");
    auto* s = g.engine().findIncludingInactive("SettingsGlavniEkran")->getComponent<game::settingsEkran>();
    // The answer is given straight to the component, so no sign-in service takes part. "logovan"
    // leaves the sign-out button alone on show and "nije" swaps the two, so one of the pair is
    // visible after either answer.
    s->ProverioGoogle("logovan");
    EXPECT_TRUE(shown("SignOutGoogle"));
    EXPECT_FALSE(shown("SignInGoogle"));
    s->ProverioGoogle("nije");
    EXPECT_FALSE(shown("SignOutGoogle"));
    EXPECT_TRUE(shown("SignInGoogle"));
}

TEST_F(Screens, SettingsButtonsOpenTheirScreens) {
    open();
    struct Case {
        const char* button;
        const char* panel;
    };
    for (const Case c :
         {Case{"DuggmmeHowToPlay", "Ekran2"}, Case{"DugmmeShareContact", "Ekran3"}, Case{"DugmmeCredits", "Ekran9"}}) {
        g.tap("DugmeSettings");
        // A tap that finds nothing to press stops the test here; otherwise the panel checks below
        // would fail for a misleading reason.
        ASSERT_TRUE(g.tap(c.button)) << c.button;
        g.frames(1);
        EXPECT_TRUE(shown(c.panel)) << c.button;
        EXPECT_FALSE(shown("SettingsGlavniEkran")) << c.button;
        // Back to screen 1, the room, so that the next case can press DugmeSettings again.
        ekran(1);
    }
    // Credits go back to the settings, on their close button and on the back key.
    ekran(9);
    g.tap("CreditsDuugmmeClose");
    g.frames(1);
    EXPECT_TRUE(shown("SettingsGlavniEkran"));
    ekran(9);
    g.back();
    g.frames(1);
    EXPECT_TRUE(shown("SettingsGlavniEkran"));
    // The back key was used up by the credits: it led to the settings and did not also ask the
    // game to quit.
    EXPECT_FALSE(g.engine().quitRequested());
}

TEST_F(Screens, PagesWithNoAddressHaveNoButtonAndThoseWithOneAskTheHost) {
    open();
    g.tap("DugmeSettings");
    EXPECT_FALSE(shown("DugmmeMoreGames"));
    EXPECT_FALSE(shown("DugmmePrivacy"));
    // Screen 3 is the share and contact panel, whose rows follow the configuration in the same way
    // as the two settings buttons above.
    ekran(3);
    EXPECT_FALSE(shown("1FaceLike"));
    EXPECT_FALSE(shown("4MailUS"));
    EXPECT_TRUE(shown("3Share"));  // sharing needs no page
    g.tap("3Share");
    EXPECT_EQ(host->heard.back(), "Share");
}

TEST_F(Screens, ConfiguredPagesShowTheirButtonsAndOnlySafeAddressesCount) {
    // Four keys are given and "follow" is left out, so the test has pages that count, one that is
    // refused for its file address and one that is missing.
    open(R"({"like": "https://example.org/maca", "mail": "mailto:hello@example.org", "privacy": "file:///etc/passwd",
             "moreGames": "https://example.org/games"})");
    g.tap("DugmeSettings");
    g.frames(1);
    EXPECT_TRUE(shown("DugmmeMoreGames"));
    EXPECT_FALSE(shown("DugmmePrivacy"));  // not https: refused
    // The refusal is logged under its key, so a mistake in the configuration can be traced to the
    // entry that caused it.
    EXPECT_TRUE(g.logged("\"privacy\" is not an https or mailto address"));
    g.tap("DugmmeMoreGames");
    ekran(3);
    EXPECT_TRUE(shown("1FaceLike"));
    EXPECT_TRUE(shown("4MailUS"));
    EXPECT_FALSE(shown("2FollowUs"));
    g.tap("1FaceLike");
    g.tap("4MailUS");
    // The list is compared whole: one call for each button pressed, in that order, after the
    // message the cat's switch sends.
    EXPECT_EQ(host->heard,
              (std::vector<std::string>{"PodesiChatHead UgasiHead", "MoreGamesLink", "FaceLike", "MailUS"}));
    // The rows shown close up under the title.
    EXPECT_GT(g.find("Red1")->transform().position().y, g.find("Red3")->transform().position().y);
    // Heights grow upwards, so these two checks put Red1 on top, Red3 below it and Red4 lowest.
    EXPECT_GT(g.find("Red3")->transform().position().y, g.find("Red4")->transform().position().y);
}

// However many rows have pages, the "copied" note after sharing sits just under the panel, in
// the middle, not at a place that only suits the full panel.
TEST(SharePanel, TheCopiedNoteSitsJustUnderThePanelInEveryShape) {
    // Together with no pages and the mail page alone, this full set gives the panel three
    // different heights to hang the note under.
    const std::string all = R"({"like": "https://example.org/l", "follow": "https://example.org/f",
                                "mail": "mailto:hi@example.org", "rate": "https://example.org/r"})";
    for (const std::string& links : {std::string(), std::string(R"({"mail": "mailto:hi@example.org"})"), all}) {
        SCOPED_TRACE(links.empty() ? "no pages" : links);
        // Each shape gets a game of its own, because the links must be in place before the scenes
        // open.
        harness::TestGame g;
        if (!links.empty()) g.engine().resources().putText("config/linkovi.json", links);
        glavna_fixture::otvori(g);
        g.wait(2.5);
        g.engine().send("KontrolaEkrana", "UpaliEkran", 3);
        g.frames(2);
        ASSERT_TRUE(g.tap("3Share"));
        engine::GameObject* note = g.find("Kopirano");
        ASSERT_NE(note, nullptr);
        const engine::GameObject* panel = g.find("/Ekrani/Ekran3/Pozadina");
        ASSERT_NE(panel, nullptr);
        const auto* ps = panel->getComponent<engine::SpriteRenderer>();
        const auto* ns = note->getComponent<engine::SpriteRenderer>();
        // A position is the middle of a sprite, so half the height leads to its edge: a panel at 1
        // that is 4 high ends at -1.
        const float panelBottom = panel->transform().position().y - ps->size.y / 2;
        const float noteTop = note->transform().position().y + ns->size.y / 2;
        EXPECT_LT(noteTop, panelBottom);         // under it, not over its rows
        // With the panel ending at -1, the top of the note has to lie between -1.4 and -1.
        EXPECT_GT(noteTop, panelBottom - 0.4f);  // and close by
        EXPECT_NEAR(note->transform().position().x, panel->transform().position().x, 0.01f);
        for (const auto& picture : note->children())  // what it says is drawn over its bar
            EXPECT_GT(picture->getComponent<engine::SpriteRenderer>()->sortingOrder, ns->sortingOrder);
    }
}

TEST_F(Screens, TheRatingScreensBackKeysAndTheirWayToTheStore) {
    open(R"({"rate": "https://example.org/rate-maca"})");
    ekran(8);
    // Opening the first rating screen already writes this value, before any face is tapped.
    EXPECT_EQ(g.store().getString("upaliorejt"), "sads");
    // The flag is up while a rating screen is open and has to come down when the second one
    // closes, as checked further on.
    EXPECT_TRUE(F::aktivnidodatniekrani);
    g.back();
    g.frames(1);
    EXPECT_FALSE(shown("Ekran8"));
    EXPECT_TRUE(shown("Ekran5"));  // the first screen's back key asks for screen 5
    ekran(8);
    // Sad ends the rating here, while Happy below goes on to the second screen, the one that leads
    // to the store.
    g.tap("Sad");
    EXPECT_FALSE(shown("Ekran8"));
    EXPECT_FALSE(shown("Rate2Ekran"));
    ekran(8);
    g.tap("Happy");
    EXPECT_FALSE(shown("Ekran8"));
    ASSERT_TRUE(shown("Rate2Ekran"));
    g.back();
    g.frames(1);
    EXPECT_FALSE(shown("Rate2Ekran"));  // the second one's only closes
    EXPECT_FALSE(F::aktivnidodatniekrani);
    ekran(8);
    g.tap("Happy");
    // No frame is played between the two taps, so Happy has to open the second screen at once for
    // Yes to be there to press.
    g.tap("Yes");
    EXPECT_EQ(host->heard.back(), "RateLink");
    EXPECT_FALSE(shown("Rate2Ekran"));
}

TEST_F(Screens, HowToPlayShortcutsWaitForAnAwakeWillingCat) {
    open();
    ekran(2);
    // While the cat sleeps neither shortcut may act: the help screen stays open and the games
    // screen stays closed. The first shortcut is tapped again below with the cat awake, so sleep
    // is the one thing that changed.
    F::DaliSpava = true;
    g.tap("PlayPiano");
    g.tap("CetrvtiDeoPlayGames");
    EXPECT_TRUE(shown("Ekran2"));
    EXPECT_FALSE(shown("Ekran4"));
    F::DaliSpava = false;
    g.tap("PlayPiano");
    g.wait(0.5);
    EXPECT_FALSE(shown("Ekran2"));
    EXPECT_TRUE(shown("KlavirSoba"));
    // The close button and the back key go back to the room.
    ekran(2);
    g.back();
    g.frames(1);
    EXPECT_FALSE(shown("Ekran2"));
    EXPECT_FALSE(g.engine().quitRequested());
}

TEST_F(Screens, TheRatingPromptComesOnceAtALaterLaunchToAContentCat) {
    open(R"({"rate": "https://example.org/rate-maca"})");
    auto* ponuda = g.find("PonudaOcene")->getComponent<game::PonudaOcene>();
    g.wait(60);
    EXPECT_FALSE(shown("Ekran8"));  // a first launch: too early to ask
    // The count is changed while the game is running and a second is enough to bring the prompt,
    // so it is read during play and not just at launch.
    g.store().setInt("sesija", 3);
    g.wait(1);
    EXPECT_TRUE(shown("Ekran8"));
    g.tap("Normal");
    g.wait(60);
    EXPECT_FALSE(shown("Ekran8"));  // once in the game's life
    // The count of 3 still stands here, so it is the prompt already shown that keeps the answer at
    // false.
    EXPECT_FALSE(ponuda->sadJeTrenutak());
}

TEST_F(Screens, WithNoRatingPageThePromptNeverComes) {
    open();
    // Five is past the 3 that brought the prompt in the test above, which leaves the missing page
    // as the reason it stays away.
    g.store().setInt("sesija", 5);
    g.wait(60);
    EXPECT_FALSE(shown("Ekran8"));
}

}  // namespace
