// The host bridge over the real first and main scenes, with a fake host behind it (and the
// desktop's own where the desktop's answers are the point).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/audio_system.h"
#include "engine/core/engine.h"
#include "game/frame/shared_flags.h"
#include "game/services/komunikacija.h"
#include "harness/test_game.h"
#include "platform/host_bridge.h"

namespace {

using K = game::KomunikacijaFlags;

// Runs the real scenes over a host that records its calls. Messages go to the bridge by object
// name, as a real host sends them, and the results are read from the shared flags, the store or
// what is on screen.
class Most : public ::testing::Test {
protected:
    harness::TestGame g;
    platform::FakeHost host;
    // The host has to be provided before the launch, because the bridge attaches to it as the
    // first scene starts.
    void SetUp() override {
        g.engine().provide<platform::HostBridge>(&host);
        g.launchFirst();
    }
    void send(const std::string& op, const std::string& arg) { g.engine().send("Komunikacija", op, arg); }
    // Valid once the first scene has been launched, which SetUp does; the pointer is followed
    // unchecked.
    game::Komunikacija& k() { return *game::Komunikacija::nadji(g.engine()); }
    // An object that does not exist counts as hidden, so a false answer alone does not prove that
    // the name is right.
    bool shown(const std::string& name) {
        auto* o = g.engine().findIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
};

TEST_F(Most, IsMadeInTheFirstSceneAndKeptAcrossSceneLoads) {
    ASSERT_NE(game::Komunikacija::nadji(g.engine()), nullptr);
    g.frames(1);
    EXPECT_EQ(host.attaches, 1);
    game::Komunikacija* first = &k();
    g.scene("glavna");
    g.frames(2);
    EXPECT_EQ(game::Komunikacija::nadji(g.engine()), first);
    // The first scene again (as Mastermind's exit does): the bridge of the run stays the only
    // one, and it shows the new scene's loader as it did the first.
    g.scene("prvaScena");
    g.frames(2);
    EXPECT_EQ(game::Komunikacija::nadji(g.engine()), first);
    // Loading the first scene again must not leave a second bridge beside the kept one, and the
    // host must not be attached to twice.
    EXPECT_EQ(g.engine().findComponents<game::Komunikacija>().size(), 1u);
    EXPECT_EQ(host.attaches, 1);
    // Just past the 3 s after which the loader shows by itself, counted from the second visit to
    // the scene.
    g.wait(3.1);
    EXPECT_TRUE(shown("Loader"));
    EXPECT_TRUE(g.playFirstScene());
}

// "ima" sets a host flag; any other text clears it; a missing or non-text argument changes
// nothing and says so once.
TEST_F(Most, OnlyImaSetsAHostFlag) {
    struct Case {
        const char* op;
        // Points at the shared flag itself, so each case reads the value the game sees.
        bool* flag;
    };
    for (Case c : {Case{"ProverioNet", &K::ImaNet}, Case{"ProverioVideoReklame", &K::imaVideoReklame},
                   Case{"ImaSamoAdMobVideo", &K::imaAdMobVideo}}) {
        SCOPED_TRACE(c.op);
        send(c.op, "ima");
        EXPECT_TRUE(*c.flag);
        // The comparison is exact: capitals or a trailing space make it a different text, and a
        // different text clears the flag.
        for (const char* other : {"nema", "", "IMA", "ima ", "1"}) {
            // Raised again before each text, so that the flag is seen to fall each time and not
            // just to have stayed down.
            send(c.op, "ima");
            send(c.op, other);
            EXPECT_FALSE(*c.flag) << '"' << other << '"';
        }
        send(c.op, "ima");
        g.engine().log().mark();
        // An empty text, sent above, clears the flag, but no argument at all must leave it up.
        // Each of the two calls logs one line, hence the 2 below.
        g.engine().send("Komunikacija", c.op);     // no argument
        g.engine().send("Komunikacija", c.op, 1);  // a number
        EXPECT_TRUE(*c.flag);
        EXPECT_EQ(g.engine().log().sinceMark().size(), 2u);
    }
}

TEST_F(Most, AFullScreenAdBlocksEveryTouchUntilItGoes) {
    g.scene("glavna");
    g.frames(2);
    send("ChartboostPrikazan", "");
    EXPECT_TRUE(K::Chartboost);
    g.engine().log().mark();
    // The tap is dropped before it reaches the button: it is logged and the kitchen is not opened.
    // The same tap works below once the ad has gone.
    g.tap("DugmeKuhinja");
    EXPECT_TRUE(g.logged("blokiran klik zbog chartboost"));
    EXPECT_FALSE(g.find("KuhinjaSoba"));
    send("ChartboostSklonjen", "x");
    EXPECT_FALSE(K::Chartboost);
    g.tap("DugmeKuhinja");
    EXPECT_TRUE(g.find("KuhinjaSoba"));
}

TEST_F(Most, TheMicrophoneAnswersAndScreensListenOnlyToTheMicrophone) {
    // The loader would show after 3 s by itself; the answers show it at once.
    for (const char* op : {"ImaPermisiju", "NemaPermisiju"}) {
        SCOPED_TRACE(op);
        // Launched anew for each answer, because after the first one the loader would already be
        // showing.
        g.launchFirst();
        send(op, "camera");
        EXPECT_FALSE(shown("Loader"));
        send(op, "microphone");
        EXPECT_TRUE(shown("Loader"));
    }
    g.launchFirst();
    send("PrikaziPrviDijalog", "location");
    // Capitals do not match, so neither this call nor the one for another permission may open a
    // screen.
    send("PrikaziDrugiDijalog", "MICROPHONE");
    EXPECT_FALSE(shown("MikrofonEkranAndroid"));
    EXPECT_FALSE(shown("MikrofonEkranAndroid2"));
    send("PrikaziPrviDijalog", "microphone");
    EXPECT_TRUE(shown("MikrofonEkranAndroid"));
    send("PrikaziDrugiDijalog", "microphone");
    EXPECT_TRUE(shown("MikrofonEkranAndroid2"));
}

TEST_F(Most, TheLoaderShowsThreeSecondsAfterStart) {
    // The two waits close in on the 3 s from both sides, at 2.9 and at 3.1.
    g.wait(2.9);
    EXPECT_FALSE(shown("Loader"));
    g.wait(0.2);
    EXPECT_TRUE(shown("Loader"));
}

// Ads are spaced 30 s of real time from the last one shown, not from the last request.
TEST_F(Most, AdRequestsWithinThirtySecondsOfAnAdAreIgnored) {
    // A request without a network sets nothing, so the flag has to be up for the spacing to be
    // what is tested.
    send("ProverioNet", "ima");
    k().Reklame("ulaz");  // the first after launch is never held back
    EXPECT_TRUE(K::pozvaneReklame);
    // Cleared by hand, so that the next request to get through can be seen raising it again.
    K::pozvaneReklame = false;
    // The 30 s start here, when the ad is reported as shown. The requests at 10 s and 20 s are
    // ignored, and the one at 30.1 s gets through.
    send("ReklamaPrikazana", "");
    g.wait(10);
    k().Reklame("Spavanje");
    g.wait(10);
    g.engine().send("Komunikacija", "Reklame", std::string("KrajMiniIgrice"));
    EXPECT_FALSE(K::pozvaneReklame);
    EXPECT_FALSE(host.called("Reklame") && host.calls.size() > 3);
    // Only 10.1 s after the last ignored request: had that one restarted the spacing, the next
    // would be ignored too.
    g.wait(10.1);
    k().Reklame("KrajMiniIgrice");
    EXPECT_TRUE(K::pozvaneReklame);
}

TEST_F(Most, WithoutANetworkAnAdRequestSetsNothing) {
    send("ProverioNet", "nema");
    k().Reklame("ulaz");
    EXPECT_FALSE(K::pozvaneReklame);
    // The video is still asked of the host without a network; it is just the flag that stays down.
    k().PustiVideoReklame();
    EXPECT_FALSE(K::pozvaneReklame);
    EXPECT_TRUE(host.called("PustiVideoReklame"));
}

TEST_F(Most, TheNativePanelRequestStartsTheSpacingItself) {
    send("ProverioNet", "ima");
    // No ad is reported as shown in this test, so it must be this request that starts the 30 s.
    k().PrikaziOstaleReklame("Spavanje");
    EXPECT_TRUE(K::pozvaneReklame);
    K::pozvaneReklame = false;
    g.wait(29);
    k().Reklame("ulaz");
    // Refused at 29 s, and a refused request must not start the spacing over: 1.1 s later an ad
    // gets through.
    k().PrikaziOstaleReklame("Spavanje");
    EXPECT_FALSE(K::pozvaneReklame);
    g.wait(1.1);
    k().Reklame("ulaz");
    EXPECT_TRUE(K::pozvaneReklame);
}

TEST_F(Most, AWatchedVideoPaysAPotionAlsoInTheFirstScene) {
    // Compared with the count at the start, so the test does not depend on how many potions a new
    // game gives.
    const int before = g.store().getInt("kolicinaPotoins");
    send("OdgledaoVideoReklame", "");
    EXPECT_EQ(g.store().getInt("kolicinaPotoins"), before + 1);

    // The same answer has to pay in the main scene too: one potion for each message, two more than
    // at the start.
    g.scene("glavna");
    g.frames(2);
    EXPECT_FALSE(shown("WatchedVideoEkran"));
    send("OdgledaoVideoReklame", "");
    g.frames(1);
    EXPECT_EQ(g.store().getInt("kolicinaPotoins"), before + 2);
}

TEST_F(Most, TheVideoSoundSwitchTurnsTheListenerOffAndOn) {
    auto* audio = g.engine().system<engine::AudioSystem>();
    send("UgasiZvukZaVideoReklame", "");
    // The whole listener is silenced, not single sounds, and the second message brings it back to
    // full volume.
    EXPECT_EQ(audio->listenerVolume(), 0);
    send("UpaliZvukZaVideoReklame", "");
    EXPECT_EQ(audio->listenerVolume(), 1);
}

TEST_F(Most, HooksReachTheHostAndAnswerAsTheirTableSays) {
    g.engine().send("Komunikacija", "FlurryDogadjaj", std::string("Popoio Potion"));
    g.engine().send("Komunikacija", "SkorZaFlappy", 12);
    g.engine().send("Komunikacija", "PodesiChatHead", std::string("UgasiHead"));
    for (const char* op : {"SkloniChartboost", "ObrisiStareNotif", "ProveraInterneta", "ProveriStrelice", "RateLink",
                           "MoreGamesLink", "PrivacyLink", "FaceLike", "FollowUS", "Share", "MailUS", "RateUS",
                           "PozoviPermisijuMicrophone", "GoToSettingsMicrophone"})
        g.engine().send("Komunikacija", op);
    EXPECT_TRUE(host.called("FlurryDogadjaj"));
    EXPECT_TRUE(host.called("SkorZaFlappy"));
    EXPECT_TRUE(g.logged("SkorZaFlappy 12"));
    EXPECT_TRUE(host.called("GoToSettingsMicrophone"));
    // Counts the calls of one hook, as called() alone could not show that a second one was held
    // back.
    const auto chatHeads = [&] {
        int n = 0;
        for (auto& c : host.calls) n += c.first == "PodesiChatHead";
        return n;
    };
    EXPECT_EQ(chatHeads(), 1);
    g.engine().send("Komunikacija", "PodesiChatHead", std::string("glava"));  // neither: nothing
    EXPECT_EQ(chatHeads(), 1);
    EXPECT_TRUE(k().IsAppInstalled("com.example.any"));
    EXPECT_FALSE(k().CheckMicPermision());
    K::imaNativeAd = true;
    K::adtitleFace = "t";
    K::adCalltoActionFace = "c";
    // The flag, the title and the call to action are not enough; the answer turns true once the
    // description is there as well.
    EXPECT_FALSE(k().ProveriDaLiImaNativeInterstitial());
    K::adDescription = "d";
    EXPECT_TRUE(k().ProveriDaLiImaNativeInterstitial());
}

// "rate" counts every launch, "sesija" every launch after the first; the set-up runs once.
TEST(FirstRun, RateAndSesijaOnTheFirstAndSecondLaunch) {
    harness::TestGame g;
    g.launchFirst();
    g.frames(3);
    EXPECT_EQ(g.store().getInt("rate"), 1);
    // The first launch leaves the key out altogether and the second writes 2, so a count of 1 is
    // not seen in between.
    EXPECT_FALSE(g.store().hasKey("sesija"));
    // The tutorial is switched on for the first launch alone. The store survives launchFirst(),
    // which is how the second launch knows that it is not the first.
    EXPECT_TRUE(g.flag<bool>("KontrolaEnergija.tutorijalUklj"));
    g.launchFirst();
    g.frames(3);
    EXPECT_EQ(g.store().getInt("rate"), 2);
    EXPECT_EQ(g.store().getInt("sesija"), 2);
    EXPECT_FALSE(g.flag<bool>("KontrolaEnergija.tutorijalUklj"));
}

TEST(FirstRun, APotionCountOfNoneStaysNone) {
    harness::TestGame g;
    g.launchFirst();
    // A saved 0 and a missing key mean different things: 0 is a player who has used up the potions
    // and stays 0, while a missing key gets the starting 1.
    g.store().setInt("kolicinaPotoins", 0);
    g.launchFirst();
    EXPECT_EQ(g.store().getInt("kolicinaPotoins"), 0);
    g.store().deleteKey("kolicinaPotoins");
    g.launchFirst();
    EXPECT_EQ(g.store().getInt("kolicinaPotoins"), 1);
}

// ---- the desktop's host --------------------------------------------------------------

struct DesktopMost : ::testing::Test {
    // No fake host is provided here, so the desktop's own answers are tested; just the network's
    // state is set by hand.
    harness::TestGame g;
    platform::FakeNetworkState net;
    // In place before the launch, since the desktop reports the network at the start.
    void SetUp() override { g.host().setNetwork(&net); }
    bool shown(const std::string& name) {
        auto* o = g.engine().findIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
};

TEST_F(DesktopMost, ReportsTheNetworkAtStartAndWhenAsked) {
    net.up = true;
    g.launchFirst();
    g.frames(2);
    EXPECT_TRUE(K::ImaNet);
    net.up = false;
    // A change in the network shows after the game asks; the frame that follows lets the answer
    // come back.
    g.engine().send("Komunikacija", "ProveraInterneta");
    g.frames(1);
    EXPECT_FALSE(K::ImaNet);
    EXPECT_FALSE(K::Chartboost);  // the desktop never covers the game with an ad
}

// With no ad behind it, a request must not leave the flag set: the next real pause would
// skip the reminders.
TEST_F(DesktopMost, AnAdRequestLeavesNoFlagBehind) {
    net.up = true;
    g.launchFirst();
    g.frames(2);
    // Without a network the request would set nothing in the first place, and the checks below
    // would pass without proving anything.
    ASSERT_TRUE(K::ImaNet);
    game::Komunikacija::nadji(g.engine())->Reklame("ulaz");
    EXPECT_FALSE(K::pozvaneReklame);
    game::Komunikacija::nadji(g.engine())->PustiVideoReklame();
    EXPECT_FALSE(K::pozvaneReklame);
}

TEST_F(DesktopMost, WithNoMicrophoneTheAnswerIsNoAtOnce) {
    g.launchFirst();
    g.frames(2);
    EXPECT_TRUE(shown("Loader"));  // well before the 3 s
    // The missing device is answered for this run and not saved as the player's own refusal.
    EXPECT_FALSE(g.store().hasKey(platform::MicrophonePermission::kKey));
}

}  // namespace
