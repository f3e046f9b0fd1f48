// Rewarded videos on the desktop: the reward clip, the watch-a-video dialog that asks for one,
// the confirmation after one the host paid for, and the ad placements around them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/render.h"
#include "game/frame/shared_flags.h"
#include "game/services/android_tool.h"
#include "game/services/komunikacija.h"
#include "game/services/nagradni_snimak.h"
#include "game/services/reklame.h"
#include "harness/test_game.h"
#include "platform/publisher_sdk.h"
#include "../glavna_fixture.h"

namespace {

using F = game::KontrolaMackeFlags;

// Fixture for the tests that play the clip or open the dialogs around it, each starting from a
// freshly launched game.
class Video : public ::testing::Test {
protected:
    harness::TestGame g;
    void SetUp() override {
        g.launch();
        glavna_fixture::bezAntika(g);
        g.frames(2);
    }
    // False for an object that does not exist as well as for one that is off or sits under an
    // inactive parent, so it serves both the clip and the dialogs.
    bool shown(const std::string& name) {
        auto* o = g.engine().findIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
    // Reads the saved count from the store, not a number drawn on the screen.
    int potions() { return g.store().getInt("kolicinaPotoins"); }
    // Switches the panel on directly, without the button that leads to it in the game; the frame
    // lets the panel act on being shown before a test looks at the clock and flags.
    void openDialog() {
        g.engine().findIncludingInactive("WatchVideoEkran")->setActive(true);
        g.frames(1);
    }
};

// The waits close in on the end of the clip: 5 + 9.8 = 14.8 seconds in, nothing is paid yet, and
// 0.4 later, at 15.2, the potion is there. The clip has to advance while timeScale is 0, as the
// dialog under it has stopped the game's time.
TEST_F(Video, TheClipWatchedToTheEndPaysOnePotionAndClosesTheDialog) {
    g.store().setInt("kolicinaPotoins", 0);
    openDialog();
    EXPECT_EQ(g.engine().time().timeScale, 0);
    EXPECT_TRUE(F::aktivnidodatniekrani);
    ASSERT_TRUE(g.tap("WatchDuggme"));
    g.frames(2);
    ASSERT_TRUE(shown("NagradniSnimak"));
    EXPECT_TRUE(g.flag<bool>("NagradniSnimak.prikazan"));
    EXPECT_EQ(g.engine().system<engine::AudioSystem>()->listenerVolume(), 0);  // the game is muted
    auto* clip = game::NagradniSnimak::Instanca;
    ASSERT_TRUE(clip);
    // pesma() is used as an index into pesme just below, so a negative value has to end the test
    // here.
    ASSERT_GE(clip->pesma(), 0);
    EXPECT_TRUE(clip->pesme[static_cast<std::size_t>(clip->pesma())]->isPlaying());
    // The listener volume is 0 at this point, so the clip's song is heard only if it does not go
    // through that volume; isPlaying() alone would not show this.
    EXPECT_GT(g.engine().system<engine::AudioSystem>()->effectiveVolume(
                  *clip->pesme[static_cast<std::size_t>(clip->pesma())]),
              0);
    g.wait(5);
    EXPECT_EQ(g.find("/NagradniSnimak/Odbrojavanje/Broj")->getComponent<engine::TextRenderer>()->text, "10");
    // Nothing below the clip hears a touch.
    g.tap("WatchVideoCloseDuggme");
    EXPECT_TRUE(shown("WatchVideoEkran"));
    g.wait(9.8);
    EXPECT_EQ(potions(), 0);
    g.wait(0.4);
    g.frames(2);
    EXPECT_FALSE(shown("NagradniSnimak"));
    EXPECT_EQ(potions(), 1);
    EXPECT_FALSE(shown("WatchVideoEkran"));
    EXPECT_EQ(g.engine().time().timeScale, 1);
    EXPECT_FALSE(F::aktivnidodatniekrani);
    EXPECT_EQ(g.engine().system<engine::AudioSystem>()->listenerVolume(), 1);
    EXPECT_FALSE(g.flag<bool>("NagradniSnimak.prikazan"));
}

// Tries both ways of leaving a clip early, the close button and then the back key, in one open
// dialog. The second try also shows that the first left the dialog able to start a clip again.
TEST_F(Video, ClosedEarlyTheClipPaysNothingAndTheDialogStaysForAnotherTry) {
    g.store().setInt("kolicinaPotoins", 0);
    openDialog();
    g.tap("WatchDuggme");
    g.frames(2);
    g.wait(3);
    ASSERT_TRUE(g.tap("ZatvoriSnimakDugme"));
    g.frames(2);
    EXPECT_FALSE(shown("NagradniSnimak"));
    EXPECT_EQ(potions(), 0);
    EXPECT_TRUE(shown("WatchVideoEkran"));
    EXPECT_EQ(g.engine().time().timeScale, 0);  // still under the dialog
    EXPECT_TRUE(F::aktivnidodatniekrani);
    // The back key ends a clip early too.
    g.tap("WatchDuggme");
    g.frames(2);
    ASSERT_TRUE(shown("NagradniSnimak"));
    // One back press must be used up by the clip; if it also reached the dialog underneath, the
    // check for WatchVideoEkran below would fail.
    g.back();
    g.frames(2);
    EXPECT_FALSE(shown("NagradniSnimak"));
    EXPECT_TRUE(shown("WatchVideoEkran"));
    EXPECT_EQ(potions(), 0);
}

// The dialog closed before the payout adds nothing; the payout that comes later still adds
// one, as the callback stays with the bridge.
TEST_F(Video, APayoutAfterTheDialogWasClosedStillPays) {
    g.store().setInt("kolicinaPotoins", 0);
    platform::FakePublisherSdk sdk;
    g.engine().provide<platform::PublisherSdk>(&sdk);
    // SetUp launched the game before the fake was provided, so it is launched again with the fake
    // in place, and the preparation and the zeroed potion count are repeated for the new launch.
    g.launch();
    glavna_fixture::bezAntika(g);
    g.store().setInt("kolicinaPotoins", 0);
    openDialog();
    g.tap("WatchDuggme");
    // With a publisher provided, the button's request shows up as a call on the fake, and the test
    // plays the host's part by sending the payout itself.
    EXPECT_EQ(sdk.count("GameVideo1"), 1);
    g.back();
    g.frames(1);
    EXPECT_FALSE(shown("WatchVideoEkran"));
    EXPECT_EQ(g.engine().time().timeScale, 1);
    EXPECT_EQ(potions(), 0);
    // Both messages come after one request and with the dialog gone, and each adds a potion: 0,
    // then 1 for "1", then 2 for "VideoClick".
    g.engine().send("AndroidObj", "AdSuccessCallBack", std::string("1"));
    EXPECT_EQ(potions(), 1);
    g.engine().send("AndroidObj", "AdSuccessCallBack", std::string("VideoClick"));
    EXPECT_EQ(potions(), 2);
}

// Each row is a panel and a way out of it, where a null button means the back key. The rows share
// one game, so a row that left time stopped or the flag set would spoil the next one too.
TEST_F(Video, TimeStandsStillUnderEitherDialogAndComesBackEveryWayOut) {
    struct Case {
        const char* panel;
        const char* button;
    };
    for (Case c : {Case{"WatchVideoEkran", "WatchVideoCloseDuggme"}, Case{"WatchedVideoEkran", "OKDuggme"},
                   Case{"WatchedVideoEkran", "WatchVideoCloseDuggme"}, Case{"WatchVideoEkran", nullptr},
                   Case{"WatchedVideoEkran", nullptr}}) {
        // Names the row in a failure message, as the line number is the same for all of them.
        SCOPED_TRACE(std::string(c.panel) + " " + (c.button ? c.button : "back"));
        g.engine().findIncludingInactive(c.panel)->setActive(true);
        g.frames(1);
        EXPECT_EQ(g.engine().time().timeScale, 0);
        EXPECT_TRUE(F::aktivnidodatniekrani);
        // The gtest macro brings its own complete if and else, so the else on the next line pairs
        // with this if and not with the one inside the macro.
        if (c.button) ASSERT_TRUE(g.tap(c.button));
        else g.back();
        g.frames(1);
        EXPECT_FALSE(shown(c.panel));
        EXPECT_EQ(g.engine().time().timeScale, 1);
        EXPECT_FALSE(F::aktivnidodatniekrani);
        // The back key has to be taken by the panel; passed on, it could ask the game to quit.
        EXPECT_FALSE(g.engine().quitRequested());
    }
}

// The chest's later taps ask the host for a video: on the desktop the clip, paid by the
// host's own path with the confirmation dialog.
TEST_F(Video, TheHostsVideoPaysThroughTheBridgeAndShowsTheConfirmation) {
    // The count is not zeroed in this test, so the payout is measured against what the game
    // started with.
    const int before = potions();
    game::Komunikacija::nadji(g.engine())->PustiVideoReklame();
    g.frames(2);
    ASSERT_TRUE(shown("NagradniSnimak"));
    // Just past the 15 seconds or so that the clip lasts; the frames after it let the payout
    // arrive and the confirmation open.
    g.wait(15.2);
    g.frames(3);
    EXPECT_EQ(potions(), before + 1);
    EXPECT_TRUE(shown("WatchedVideoEkran"));
    EXPECT_EQ(g.engine().time().timeScale, 0);
    g.tap("OKDuggme");
    EXPECT_EQ(g.engine().time().timeScale, 1);
}

// The second request comes while the first clip is still up. It has to be turned down with a log
// line and must not put another clip on top, so one component is counted at the end.
TEST_F(Video, OnlyOneClipAtATime) {
    auto* k = game::Komunikacija::nadji(g.engine());
    k->PustiVideoReklame();
    g.frames(2);
    k->PustiVideoReklame();
    g.frames(2);
    EXPECT_EQ(g.engine().findComponents<game::NagradniSnimak>().size(), 1u);
    EXPECT_TRUE(g.logged("no reward clip can be shown now"));
}

// ---- placements ----------------------------------------------------------------------

struct Placements : ::testing::Test {
    // The fake is provided before launchFirst(), so calls made during the launch are counted on it
    // too.
    harness::TestGame g;
    platform::FakePublisherSdk sdk;
    void SetUp() override {
        g.engine().provide<platform::PublisherSdk>(&sdk);
        g.launchFirst();
        g.frames(1);
    }
    // Builds a screen that holds one component, looked up in the registry by type name so that a
    // table of strings can drive the tests. The type must be registered, as the lookup is
    // dereferenced unchecked. The object is switched off before the component is added, so nothing
    // counts as shown until show() is called.
    engine::GameObject& screen(const std::string& type) {
        engine::GameObject& o = g.engine().createObject("Ekran" + type);
        o.setActive(false);
        g.engine().addComponent(o, g.engine().registry().create(*g.engine().registry().find(type)));
        return o;
    }
    // Switches the screen off again at once, so that each call is a fresh change from inactive to
    // active; setting an active object active again would be no new showing.
    void show(engine::GameObject& o) {
        o.setActive(true);
        o.setActive(false);
    }
};

TEST_F(Placements, EachMomentIsToldEveryTimeItsScreenShowsShieldOrNot) {
    struct Case {
        const char* type;
        const char* method;
    };
    for (bool shield : {false, true}) {
        // Both shield states run in the same game and the fake's counts keep growing, so each row
        // compares with the count taken just before it: two showings make n + 2.
        game::AndroidTool::single(g.engine()).ShieldAddress = shield;
        for (Case c : {Case{"GameStart", "OnGameStart"}, Case{"Pause", "OnPause"}, Case{"BackMain", "OnBackMain"},
                       Case{"SelectLevel", "OnSelectLevel"}, Case{"FloatWindow", "OnFloatWindow"}}) {
            SCOPED_TRACE(c.type);
            engine::GameObject& o = screen(c.type);
            const int n = sdk.count(c.method);
            show(o);
            show(o);
            EXPECT_EQ(sdk.count(c.method), n + 2);
        }
    }
}

TEST_F(Placements, BannersAndInterstitialsWaitForTheShieldAndFirstNotShowSkipsOnce) {
    game::AndroidTool& t = game::AndroidTool::single(g.engine());
    engine::GameObject& b = screen("ShowBanner");
    engine::GameObject& n = screen("ShowNative");
    // Swallows the first showing only: three showings of this screen give 0, 1 and then 2
    // interstitials.
    n.getComponent<game::ShowNative>()->firstNotShow = true;
    t.ShieldAddress = false;
    show(b);
    EXPECT_EQ(sdk.count("ShowBanner"), 1);
    show(n);
    EXPECT_EQ(sdk.count("ChaPing"), 0);  // not the first time
    show(n);
    EXPECT_EQ(sdk.count("ChaPing"), 1);
    show(n);
    EXPECT_EQ(sdk.count("ChaPing"), 2);
    // With the shield up neither screen adds a call, so both counts must stay where the earlier
    // showings left them: 1 + 2 = 3 banners and 2 interstitials.
    t.ShieldAddress = true;
    show(b);
    show(n);
    EXPECT_EQ(sdk.count("ShowBanner"), 3);  // the two interstitials' banners, none of its own
    EXPECT_EQ(sdk.count("ChaPing"), 2);
    // This one blocks every showing, not just the first, so the interstitial count stays at 2
    // although the shield is down again.
    n.getComponent<game::ShowNative>()->notShowOnEnable = true;
    t.ShieldAddress = false;
    show(n);
    EXPECT_EQ(sdk.count("ChaPing"), 2);
}

TEST_F(Placements, TheArrowsHideWhereTheTextSaysI) {
    engine::GameObject& o = g.engine().createObject("Strelice");
    auto& s = g.engine().addComponent<game::downloadStrelice>(o);
    for (int i = 0; i < 4; ++i) s.strelice.push_back(&g.engine().createObject("Strelica" + std::to_string(i)));
    // Each character decides the arrow at its own position: "i" hides it, anything else here shows
    // it. "iaix" therefore hides arrows 0 and 2 and shows 1 and 3.
    g.engine().send("Strelice", "PodesiIkonice", std::string("iaix"));
    EXPECT_FALSE(s.strelice[0]->activeSelf());
    EXPECT_TRUE(s.strelice[1]->activeSelf());
    EXPECT_FALSE(s.strelice[2]->activeSelf());
    EXPECT_TRUE(s.strelice[3]->activeSelf());
    s.PodesiIkonice("a");  // a short text leaves the rest as they were
    EXPECT_TRUE(s.strelice[0]->activeSelf());
    EXPECT_FALSE(s.strelice[2]->activeSelf());
}

TEST(NativeAd, TheLargeImageKeepsItsShapeWithinTheLimits) {
    struct Case {
        float sirina, visina, odnos;
        bool dijalog;
        float w, h;
    };
    // odnos is width over height. In the first row 4.6 / 2 = 2.3 fits. In the second a ratio of
    // 0.5 would need a height of 9.2, so the height stops at 4 and the width becomes 4 * 0.5 = 2.
    // The dialog row stops at 5, which gives 2.5. A ratio of 0 must yield height 0 and not a
    // division by zero.
    for (Case c : {Case{5, 10, 2.0f, false, 4.6f, 2.3f}, Case{5, 10, 0.5f, false, 2.0f, 4.0f},
                   Case{8, 10, 0.5f, true, 2.5f, 5.0f}, Case{5, 10, 0, false, 4.6f, 0}}) {
        const game::RasporedNativa r = game::rasporediNativ(c.sirina, c.visina, c.odnos, c.dijalog);
        EXPECT_NEAR(r.slikaSirina, c.w, 1e-4);
        EXPECT_NEAR(r.slikaVisina, c.h, 1e-4);
        // The text width depends on the panel's width alone, whatever the image's shape.
        EXPECT_NEAR(r.tekstSirina, c.sirina - 0.6f, 1e-4);
    }
}

TEST(NativeAd, TheSourceNeverLoadsOnTheDesktop) {
    harness::TestGame g;
    g.launchFirst();
    engine::GameObject& o = g.engine().createObject("AdMob");
    auto& a = g.engine().addComponent<game::AdMobNativeAd>(o);
    g.frames(5);
    EXPECT_FALSE(a.potpunoUcitan);
    EXPECT_FALSE(game::KomunikacijaFlags::imaNativeAd);
    EXPECT_EQ(a.icon(), "");
    // Setting the fields by hand stands in for a loaded ad. The component carries them over to the
    // shared flag on its own, which is why a frame has to pass before the check.
    a.ucitan = true;  // as an ad network would
    a.ikonica = "art/ui/heart.svg";
    g.frames(1);
    EXPECT_TRUE(game::KomunikacijaFlags::imaNativeAd);
    EXPECT_EQ(a.icon(), "art/ui/heart.svg");
    // reload() has to withdraw the ad again, from the shared flag as well as from icon(); nothing
    // in the test resets ucitan itself.
    a.reload();
    g.wait(1.1);
    EXPECT_FALSE(game::KomunikacijaFlags::imaNativeAd);
    EXPECT_EQ(a.icon(), "");
}

TEST_F(Placements, TheStoreButtonsAskThePlatformAndForwardTheirPresses) {
    engine::GameObject& o = g.engine().createObject("More");
    // The object stays off until its four button fields are filled, because being switched on is
    // what makes the component ask for the channel.
    o.setActive(false);
    auto& m = g.engine().addComponent<game::More>(o);
    m.yinSi = &g.engine().createObject("YinSi");
    m.keFu = &g.engine().createObject("KeFu");
    m.zhuXiao = &g.engine().createObject("ZhuXiao");
    m.moreGame = &g.engine().createObject("MoreGameDugme");
    o.setActive(true);
    g.frames(1);
    EXPECT_EQ(sdk.count("JudgeChannel"), 1);
    // The platform's answer comes back as a message to the bridge object, and the buttons are
    // shown or hidden only then: for this answer two of them are on and keFu is off.
    g.engine().send("AndroidObj", "SetPlatform", std::string("HUAWEI"));
    EXPECT_TRUE(m.yinSi->activeSelf());
    EXPECT_TRUE(m.zhuXiao->activeSelf());
    EXPECT_FALSE(m.keFu->activeSelf());
    m.YinSi();
    m.KeFu();
    m.MoreGame();
    // The fake counts by the SDK's method names, which differ from the handlers' in two places:
    // YinSi() arrives as "Hide" and ZhuXiao() as "QuitGame".
    EXPECT_EQ(sdk.count("Hide"), 1);
    EXPECT_EQ(sdk.count("KeFu"), 1);
    EXPECT_EQ(sdk.count("MoreGame"), 1);
    m.ZhuXiao();
    EXPECT_EQ(sdk.count("QuitGame"), 1);
}

}  // namespace
