// What she does when nobody speaks, push-to-talk, and when she starts listening by herself.
#include "../../printing.h"
#include "engine/core/animation.h"
#include "engine/store/store.h"
#include "game/cat/kontrola_macke.h"
#include "game/frame/shared_flags.h"
#include "game/needs/kontrola_energija.h"
#include "talking_fixture.h"

namespace {

using F = game::KontrolaMackeFlags;

// Fixture for the cycles in which nobody speaks: it reaches the needs, runs a silent cycle to its
// end and tells whether a room button pulses.
struct Boredom : Talking {
    game::KontrolaEnergija& potrebe() { return *g.find("Dugmici")->getComponent<game::KontrolaEnergija>(); }
    // Runs one silent cycle and returns the codes she showed, in order.
    std::vector<int> ciklusBezGlasa() {
        // A code is added only when it differs from the last one, so the frames 0, 0, 5, 5, 0 give
        // 0, 5, 0. The cycle normally ends by switching slusanje off; the limit of 60 * 12 = 720
        // frames keeps a cycle that never ends from hanging the test.
        std::vector<int> kodovi;
        slusanje->setActive(true);
        for (int i = 0; i < 60 * 12 && slusanje->activeSelf(); ++i) {
            g.frames(1);
            if (kodovi.empty() || kodovi.back() != macka()) kodovi.push_back(macka());
        }
        return kodovi;
    }
    // The button itself must exist, as it is dereferenced; one without an Animation simply counts
    // as not pulsing.
    bool pulsira(const char* dugme) {
        auto* a = g.find(dugme)->getComponent<engine::Animation>();
        return a && a->isPlaying("pulseDugme");
    }
};

TEST_F(Boredom, TheFirstNeedInOrderIsShownAndTheRoomButtonPulsesOnlyTheFirstTime) {
    // The missing key is what makes this the first time. By the end of the first cycle it is
    // stored, and the second cycle finds it and leaves the button still.
    g.store().deleteKey("KuhinjaDugme");
    potrebe().energijaKuhinja = 10;   // hungry
    potrebe().energijaKupatilo = 10;  // and dirty
    F::GladnaMacka = F::TraziDaSeKupa = true;
    // The game's own needs code runs in these frames. If it lowered either flag, the order of the
    // two needs would not be tested, hence the asserts.
    g.frames(2);
    ASSERT_TRUE(F::GladnaMacka);
    ASSERT_TRUE(F::TraziDaSeKupa);
    slusanje->setActive(true);
    g.wait(3.6);
    EXPECT_TRUE(pulsira("DugmeKuhinja"));
    EXPECT_FALSE(pulsira("DugmeKupatilo"));
    // 3.6 + 0.2 = 3.8 seconds into the cycle, the pulse has already begun and her pose has changed
    // too. Another 3 seconds bring the cycle to its end, bubble included.
    g.wait(0.2);
    EXPECT_EQ(macka(), 14);  // hungry before dirty
    EXPECT_TRUE(g.find("OblacicGladnaMacka"));
    g.wait(3);
    EXPECT_FALSE(slusanje->activeSelf());
    EXPECT_FALSE(g.find("OblacicGladnaMacka"));
    EXPECT_TRUE(g.store().hasKey("KuhinjaDugme"));
    g.wait(1.5);
    slusanje->setActive(true);
    g.wait(3.6);
    EXPECT_FALSE(pulsira("DugmeKuhinja"));
}

TEST_F(Boredom, WithNoNeedTheThirdTimeIsQuietAndTheFourthCalls) {
    F::hocedaIgraMiniIgrice = false;
    std::vector<std::vector<int>> runs;
    for (int i = 0; i < 4; ++i) {
        // Set anew before each run, since a need that came up during the last one would be shown
        // in place of what she does when she has none.
        F::hoceDaseIgra = F::HoceDaSePreslvlaci = F::SpavaJojSe = F::GladnaMacka = F::TraziDaSeKupa = false;
        potrebe().energijaSobaIgra = potrebe().energijaSobaDress = 90;
        runs.push_back(ciklusBezGlasa());
        g.wait(1.5);
    }
    // Makes sure that each of the four runs was counted, so that runs[2] and runs[3] really are
    // the third and the fourth.
    ASSERT_EQ(ciklus->pomSmaranje, 4);
    auto showed = [](const std::vector<int>& r, int code) { return std::find(r.begin(), r.end(), code) != r.end(); };
    EXPECT_FALSE(showed(runs[2], 5));
    EXPECT_TRUE(showed(runs[3], 5));
}

// ---- push-to-talk --------------------------------------------------------------------------

struct PushToTalk : Talking {
    game::MicrophoneRecord& ptt() { return *g.find("Mikrofon")->getComponent<game::MicrophoneRecord>(); }
};

// Code 3 is her pose while recording and 41 while she repeats. The first press leaves only a
// chosen device behind, and a later press needs that device to record.
TEST_F(PushToTalk, TheFirstPressOnlyAsksThenHoldingRecordsAndLettingGoRepeats) {
    ASSERT_TRUE(g.find("DugmmeSnimanje"));
    ASSERT_TRUE(g.press("DugmmeSnimanje"));
    g.wait(0.5);
    g.release();
    EXPECT_FALSE(ptt().isRecording);
    EXPECT_FALSE(mic->isOpen());
    EXPECT_EQ(ptt().selectedDevice, engine::ScriptedMicrophone::kDeviceName);
    // Now she records while held; a second press (the space bar) does not start again.
    reci(1.5);
    ASSERT_TRUE(g.press("DugmmeSnimanje"));
    EXPECT_TRUE(ptt().isRecording);
    EXPECT_EQ(macka(), 3);
    g.wait(0.5);
    // Kept to compare after the release: the same clip then shows that the space bar did not begin
    // a new recording over this one.
    const auto clip = ptt().kanal()->clip();
    g.key(engine::Key::Space);
    // The key may leave the recording running or turn it into playback; either is accepted here.
    EXPECT_TRUE(ptt().isRecording || ptt().kanal()->isPlaying());
    g.release();
    g.frames(1);
    EXPECT_FALSE(ptt().isRecording);
    EXPECT_TRUE(ptt().kanal()->isPlaying());
    // The pitch is checked as a range, as no single value is promised.
    EXPECT_GE(ptt().kanal()->pitch, 1.5f);
    EXPECT_LE(ptt().kanal()->pitch, 2.0f);
    EXPECT_EQ(ptt().kanal()->clip(), clip);
    EXPECT_NEAR(ptt().kanal()->clipLength(), 60.0, 1e-6);  // silence after the speech included
    EXPECT_EQ(macka(), 41);
}

TEST_F(PushToTalk, ReleasingWithoutARecordingDoesNothingAndNoDeviceIsSaidOnTheButton) {
    // Nothing was started, so there is nothing to repeat and the channel has to stay silent.
    ptt().StopRecording();
    EXPECT_FALSE(ptt().kanal()->isPlaying());
    // The device is taken away while the game runs, so the press has to find out for itself that
    // there is none.
    audio().setMicrophoneBackend(std::make_unique<engine::SilentMicrophone>());
    ASSERT_TRUE(g.tap("DugmmeSnimanje"));
    EXPECT_TRUE(g.find("NemaMikrofona"));
    EXPECT_EQ(g.find("NemaMikrofona")->getComponent<engine::TextRenderer>()->text, "未检测到麦克风设备。");
    EXPECT_FALSE(ptt().isRecording);
}

TEST_F(PushToTalk, TheButtonIsThereOnlyInTheRoomsAndNotOverTheHub) {
    g.frames(2);
    EXPECT_TRUE(g.find("DugmmeSnimanje"));
    g.engine().send("KontrolaEkrana", "UpaliEkran", 4);
    g.frames(3);
    EXPECT_FALSE(g.find("DugmmeSnimanje"));
}

// ---- when she starts listening by herself ---------------------------------------------------

TEST_F(Talking, SheListensBySelfOnlyInThePlayRoomAfterAQuietWhile) {
    // PokretacSlusanja is what starts her listening, and the test has to switch it on itself. One
    // frame later she must still be waiting.
    g.engine().findIncludingInactive("PokretacSlusanja")->setActive(true);
    g.frames(1);
    EXPECT_FALSE(slusanje->activeSelf());
    // Idle since her first wait ended, she listens within a few seconds.
    EXPECT_GE(doK([&] { return slusanje->activeSelf(); }, 8), 2.0);

    // Switched off by hand, so that the checks below see only a new start.
    slusanje->setActive(false);
    // Not in another room, nor under a panel.
    g.tap("DugmeKuhinja");
    // As long as the time in which she did start above, so silence here means that the room held
    // her back and not that the wait was too short.
    g.wait(8);
    EXPECT_FALSE(slusanje->activeSelf());
    // Back in the play room first, which leaves the open settings panel as the only thing that can
    // stop her.
    g.tap("DugmeSobaIgra");
    g.tap("DugmeSettings");
    g.wait(8);
    EXPECT_FALSE(slusanje->activeSelf());
}

TEST_F(Talking, WithTheMicrophoneNotAllowedSheNeverListens) {
    g.store().setString("DozvolaMikrofona", "ne");
    g.engine().findIncludingInactive("PokretacSlusanja")->setActive(true);
    // Longer than the 8 seconds in which she starts when she is allowed to.
    g.wait(10);
    EXPECT_FALSE(slusanje->activeSelf());
}

TEST_F(Talking, WithNoCaptureDeviceSheNeverListens) {
    audio().setMicrophoneBackend(std::make_unique<engine::SilentMicrophone>());
    g.engine().findIncludingInactive("PokretacSlusanja")->setActive(true);
    g.wait(10);
    EXPECT_FALSE(slusanje->activeSelf());
}

}  // namespace

namespace {

// The settings' microphone switch: the player who said no can say yes, and the other way round.
struct MicrophoneSwitch : PushToTalk {
    // The mark is switched off when the microphone is not allowed, so an ordinary search could
    // miss it. The tests read activeSelf(), which tells the switch's state even while the settings
    // panel is closed.
    engine::GameObject* ticked() {
        return g.engine().findIncludingInactive("/Ekrani/SettingsGlavniEkran/DugmmeMikrofon/CheckOn");
    }
    // Turns the setting to its other value, so two calls restore it. A failed assert in here
    // leaves only this helper, not the test that called it.
    void flip() {
        ASSERT_TRUE(g.tap("DugmeSettings"));
        g.frames(1);
        ASSERT_TRUE(g.tap("DugmmeMikrofon"));
        ASSERT_TRUE(g.tap("DuugmmeClose"));
        g.frames(1);
    }
};

TEST_F(MicrophoneSwitch, ANoFromTheFirstLaunchBecomesAYesAndSheListensAgain) {
    g.store().setString("DozvolaMikrofona", "ne");
    g.engine().findIncludingInactive("PokretacSlusanja")->setActive(true);
    g.wait(10);
    EXPECT_FALSE(slusanje->activeSelf());
    ASSERT_TRUE(g.tap("DugmeSettings"));
    g.frames(1);
    EXPECT_FALSE(ticked()->activeSelf());
    ASSERT_TRUE(g.tap("DugmmeMikrofon"));
    // The answer is stored on the tap itself, before the settings are closed.
    EXPECT_EQ(g.store().getString("DozvolaMikrofona"), "da");
    EXPECT_TRUE(ticked()->activeSelf());
    EXPECT_TRUE(g.logged("podesavanja: mikrofon dozvoljen"));
    ASSERT_TRUE(g.tap("DuugmmeClose"));
    // The bound is 0.0 and not 2.0 as in the play room test: she only has to start within ten
    // seconds, no matter how soon.
    EXPECT_GE(doK([&] { return slusanje->activeSelf(); }, 10), 0.0);
}

TEST_F(MicrophoneSwitch, ANoInTheSettingsStopsHerListeningAndPushToTalkAsksAgain) {
    // Allowed, and push-to-talk has its device from the first press.
    ASSERT_TRUE(g.tap("DugmmeSnimanje"));
    ASSERT_EQ(ptt().selectedDevice, engine::ScriptedMicrophone::kDeviceName);
    flip();
    EXPECT_EQ(g.store().getString("DozvolaMikrofona"), "ne");
    EXPECT_FALSE(ticked()->activeSelf());
    g.engine().findIncludingInactive("PokretacSlusanja")->setActive(true);
    g.wait(10);
    EXPECT_FALSE(slusanje->activeSelf());
    reci(1);
    // The device chosen by the first press must not be enough once the permission is withdrawn.
    ASSERT_TRUE(g.press("DugmmeSnimanje"));
    EXPECT_FALSE(ptt().isRecording);
    g.release();
    EXPECT_TRUE(g.logged("mikrofon nije dozvoljen"));
    // Yes again: the next press asks and is answered, the one after records.
    flip();
    EXPECT_TRUE(ticked()->activeSelf());
    // Her own listening is switched off, so that it cannot start between the two presses and take
    // part in what they check.
    g.engine().findIncludingInactive("PokretacSlusanja")->setActive(false);
    slusanje->setActive(false);
    ASSERT_TRUE(g.tap("DugmmeSnimanje"));
    ASSERT_TRUE(g.press("DugmmeSnimanje"));
    EXPECT_TRUE(ptt().isRecording);
    g.release();
}

}  // namespace
