// The first scene played as a player plays it: the microphone screens, the timed bar, Continue
// with its ad request, and the real loader into the main scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/audio_scripted_microphone.h"
#include "engine/core/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/render.h"
#include "engine/synth/audio_clip.h"
#include "game/frame/shared_flags.h"
#include "game/services/komunikacija.h"
#include "game/localization/xml_prva_scena.h"
#include "game/talking/loaderi.h"
#include "harness/test_game.h"
#include "platform/host_bridge.h"
#include "platform/network_state.h"

namespace {

class PrvaScena : public ::testing::Test {
protected:
    harness::TestGame g;
    platform::FakeNetworkState net;
    void SetUp() override { g.host().setNetwork(&net); }
    bool shown(const std::string& name) {
        auto* o = g.engine().findIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
    float bar(const std::string& path) { return g.engine().findIncludingInactive(path)->transform().localScale().x; }
    // Frames until the Continue button shows; -1 when it never does.
    int framesToContinue(int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            if (shown("ContinueButton")) return i;
            g.frames(1);
        }
        return -1;
    }
};

TEST_F(PrvaScena, TheTimedBarGrowsForAbout272FramesThenContinueReplacesIt) {
    g.launchFirst();
    g.frames(2);  // no microphone here: the host says no at once and the loader shows
    ASSERT_TRUE(shown("Loader"));
    EXPECT_TRUE(shown("TimedBar"));
    EXPECT_FALSE(shown("ContinueButton"));
    g.frames(136);
    EXPECT_NEAR(bar("/Loader/TimedBar/Traka/LoaderBar"), 135 * 0.047f, 0.1f);
    // Continue is impossible while the bar runs: there is no button to hit.
    auto p = g.screenPoint("/Loader/TimedBar/Okvir");
    g.pressAt(*p);
    g.release();
    EXPECT_FALSE(shown("LoaderPravi"));
    const int rest = framesToContinue();
    ASSERT_GT(rest, 0);
    EXPECT_NEAR(136 + 2 + rest, 272 + 24 + 4, 8);  // the steps, 0.4 s, the frames around
    EXPECT_NEAR(bar("/Loader/TimedBar/Traka/LoaderBar"), 271 * 0.047f, 1e-3);
    EXPECT_FALSE(shown("TimedBar"));
}

TEST_F(PrvaScena, ContinueAsksForAnAdAndHalfASecondLaterTheRealLoaderTakesTheMainSceneIn) {
    platform::FakeHost host;
    g.engine().provide<platform::HostBridge>(&host);
    g.launchFirst();
    g.engine().send("Komunikacija", "ProverioNet", std::string("ima"));
    g.engine().send("Komunikacija", "NemaPermisiju", std::string("microphone"));
    ASSERT_GT(framesToContinue(), 0);
    // A press on Continue that ends elsewhere does nothing.
    g.press("ContinueButton");
    g.moveTo({5, 5});
    g.release();
    EXPECT_TRUE(shown("ContinueButton"));
    g.tap("ContinueButton");
    EXPECT_FALSE(shown("ContinueButton"));
    EXPECT_TRUE(game::KomunikacijaFlags::pozvaneReklame);  // the phone's host does show one
    ASSERT_FALSE(host.calls.empty());
    EXPECT_TRUE(host.called("Reklame"));
    int frames = 0;
    while (!shown("LoaderPravi") && g.engine().scene().name == "prvaScena" && frames < 120) {
        g.frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 2);  // half a second
    // The bar follows the load (sounds made earlier in this process may make it quick).
    float last = 0;
    while (g.engine().scene().name == "prvaScena") {
        g.frames(1);
        if (g.engine().scene().name != "prvaScena") break;
        auto* real = g.engine().find("LoaderPravi")->getComponent<game::RealLoader>();
        if (!real->async) continue;  // it starts with the next frame
        EXPECT_GE(real->procenat, last);
        last = real->procenat;
        EXPECT_NEAR(bar("/LoaderPravi/Bar/Traka/LoaderBar"), real->procenat * 13, 1e-4);
    }
    EXPECT_EQ(g.engine().scene().name, "glavna");
    EXPECT_TRUE(g.engine().findComponents<game::Komunikacija>().size() == 1);
}

// With no ad behind a request on the desktop, the pause that follows is the player's own: the
// reminders are planned.
TEST_F(PrvaScena, APauseAfterContinuePlansTheReminders) {
    net.up = true;
    g.launch();
    ASSERT_TRUE(game::KomunikacijaFlags::ImaNet);
    EXPECT_FALSE(game::KomunikacijaFlags::pozvaneReklame);
    g.wait(0.5);
    platform::FakeNotifications& notes = g.host().recordedNotifications();
    const int before = notes.cancels;
    g.host().pause(true);
    EXPECT_GT(notes.cancels, before);
    EXPECT_FALSE(notes.pending.empty());
}

// A machine with a microphone: the first launch asks, the answer is kept, later launches
// answer at once.
struct SaMikrofonom : PrvaScena, ::testing::WithParamInterface<const char*> {
    void SetUp() override {
        PrvaScena::SetUp();
        g.engine().system<engine::AudioSystem>()->setMicrophoneBackend(std::make_unique<engine::ScriptedMicrophone>());
    }
};

TEST_P(SaMikrofonom, TheFirstScreenAsksOnceAndItsAnswerIsKept) {
    const std::string dugme = GetParam();
    g.launchFirst();
    g.frames(2);
    ASSERT_TRUE(shown("MikrofonEkranAndroid"));
    g.wait(3.2);
    // The bridge's 3 s show the loader behind the screen, as on a phone; the screen covers it.
    g.tap(dugme);
    EXPECT_TRUE(shown("MikrofonEkranAndroid"));
    g.wait(0.65);
    EXPECT_FALSE(shown("MikrofonEkranAndroid"));
    EXPECT_TRUE(shown("Loader"));
    EXPECT_EQ(g.store().getString(platform::MicrophonePermission::kKey), dugme == "OKDdduggme" ? "da" : "ne");

    g.launchFirst();
    g.frames(2);
    EXPECT_FALSE(shown("MikrofonEkranAndroid"));
    EXPECT_TRUE(shown("Loader"));  // answered at once, long before the 3 s
}

INSTANTIATE_TEST_SUITE_P(Dugmad, SaMikrofonom, ::testing::Values("OKDdduggme", "xDugme"));

TEST_F(PrvaScena, TheMicrophoneNoticeJoinsItsTwoEntriesAndShapesArabic) {
    platform::FakeHost host;
    g.engine().provide<platform::HostBridge>(&host);
    g.launchFirst();
    g.frames(2);
    g.engine().send("Komunikacija", "PrikaziPrviDijalog", std::string("microphone"));
    g.frames(1);
    const std::string en = g.engine().find("/MikrofonEkranAndroid/Poruka")->getComponent<engine::TextRenderer>()->text;
    EXPECT_NE(en.find("Please allow the microphone."), std::string::npos) << en;
    EXPECT_EQ(en.find("###"), std::string::npos);

    g.store().setString("jezik", "Arapski");
    g.launchFirst();
    g.frames(2);
    g.engine().send("Komunikacija", "PrikaziPrviDijalog", std::string("microphone"));
    g.frames(1);
    auto* xml = g.engine().find("Tekstovi")->getComponent<game::xmlPrvaScena>();
    std::string joined = xml->VratiMiTekst2(91);
    joined.replace(joined.find("###"), 3, xml->VratiMiTekst2(59));
    const std::string ar = g.engine().find("/MikrofonEkranAndroid/Poruka")->getComponent<engine::TextRenderer>()->text;
    EXPECT_EQ(ar, game::xmlPrvaScena::OblikujISpoji(joined));
    EXPECT_NE(ar, joined);
}

TEST_F(PrvaScena, TheSecondScreenAndTheNoticeBothLeadToTheLoader) {
    platform::FakeHost host;
    g.engine().provide<platform::HostBridge>(&host);
    for (const char* dugme : {"OKDdduggme", "xDugme"}) {
        SCOPED_TRACE(dugme);
        host.calls.clear();
        g.launchFirst();
        g.frames(2);
        g.engine().send("Komunikacija", "PrikaziDrugiDijalog", std::string("microphone"));
        g.frames(1);
        ASSERT_TRUE(shown("MikrofonEkranAndroid2"));
        g.tap(dugme);
        g.wait(0.7);
        EXPECT_FALSE(shown("MikrofonEkranAndroid2"));
        EXPECT_TRUE(shown("Loader"));
        EXPECT_EQ(host.called("GoToSettingsMicrophone"), std::string(dugme) == "OKDdduggme");
    }
    g.launchFirst();
    g.frames(1);
    g.engine().findIncludingInactive("MikrofonEkran")->setActive(true);
    g.frames(1);
    g.tap("OKDugme");
    EXPECT_TRUE(shown("Loader"));
    EXPECT_FALSE(shown("MikrofonEkran"));  // the bar, as it starts, puts the notice away
}

}  // namespace
