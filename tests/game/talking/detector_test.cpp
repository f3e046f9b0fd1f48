// The talking cat's ears: when she starts and stops recording, how long she repeats, and that
// hiding her listening object in any phase leaves nothing running.
#include "talking_fixture.h"

namespace {

TEST_F(Talking, ALoudFirstFrameStartsTheRecordingAtOnce) {
    reci(2);
    slusanje->setActive(true);
    EXPECT_EQ(pricanjeDb(), -80);  // the live microphone is not heard
    g.wait(0.45);
    EXPECT_FALSE(mic->isOpen());
    const double t = doK([&] { return uho->snima; }, 1);
    ASSERT_GE(t, 0);
    EXPECT_LT(t, 0.1);  // the first frames the device delivers
    EXPECT_EQ(macka(), 2);
    EXPECT_TRUE(game::slusanjeIsmaranje::snima);
}

TEST_F(Talking, SpeechThenSilenceEndsOneToTwoSecondsLaterAndSheRepeatsForAsLong) {
    reci(2.5);
    slusanje->setActive(true);
    ASSERT_GE(doK([&] { return uho->snima; }, 1), 0);
    const double start = g.engine().time().time;
    ASSERT_GE(doK([&] { return uho->prestaoSnimanje; }, 8), 0);
    const double kraj = g.engine().time().time - start;
    EXPECT_GE(kraj, 2.5 + 1.0);
    EXPECT_LE(kraj, 2.5 + 2.0 + 0.05);
    // Playback starts on the frame the silent window ends, at the higher voice.
    EXPECT_TRUE(kanalSvira());
    EXPECT_FLOAT_EQ(uho->kanal()->pitch, 1.4f);
    EXPECT_EQ(pricanjeDb(), 0);
    EXPECT_FALSE(mic->isOpen());
    g.frames(2);
    EXPECT_EQ(macka(), 35);
    EXPECT_TRUE(ciklus->Prica);
    // She repeats for as long as the recording took, then the cycle ends.
    g.wait(kraj - 0.1);
    EXPECT_TRUE(slusanje->activeSelf());
    g.wait(0.2);
    EXPECT_FALSE(slusanje->activeSelf());
    EXPECT_EQ(macka(), 1);
    EXPECT_FLOAT_EQ(usta(), 0);
    EXPECT_FALSE(kanalSvira());
}

TEST_F(Talking, TalkingOnAndOnIsCutAtSevenSecondsAndPlayedOnce) {
    reci(9);
    slusanje->setActive(true);
    ASSERT_GE(doK([&] { return uho->snima; }, 1), 0);
    const double start = g.engine().time().time;
    ASSERT_GE(doK([&] { return uho->prestaoSnimanje; }, 9), 0);
    EXPECT_NEAR(g.engine().time().time - start, 7.0, 0.03);
    const uint64_t play = uho->kanal()->playId();
    g.wait(7.2);
    EXPECT_FALSE(slusanje->activeSelf());
    EXPECT_EQ(uho->kanal()->playId(), play);  // not started again
}

TEST_F(Talking, NobodySpeakingEndsTheListeningAfterThreeSeconds) {
    slusanje->setActive(true);
    g.wait(0.5 + 2.9);
    EXPECT_TRUE(uho->slusha);
    EXPECT_TRUE(mic->isOpen());
    g.wait(0.2);
    EXPECT_FALSE(uho->slusha);
    EXPECT_FALSE(mic->isOpen());
    EXPECT_FALSE(uho->snima);
}

// Hidden while waiting, listening, recording and repeating: nothing is left.
TEST_F(Talking, HidingInAnyPhaseStopsTheMicrophoneThePlaybackAndEveryRoutine) {
    const double phases[] = {0.2, 1.0, 2.0, 6.0};
    for (double when : phases) {
        reci(3);
        slusanje->setActive(true);
        g.wait(when);
        slusanje->setActive(false);
        g.frames(1);
        EXPECT_FALSE(mic->isOpen()) << when;
        EXPECT_FALSE(kanalSvira()) << when;
        EXPECT_EQ(pricanjeDb(), -80) << when;
        for (const char* r : {"ProveriSlushanje", "ProzorTisine", "GranicaSnimanja", "PrviUzorak"})
            EXPECT_FALSE(uho->isRoutineRunning(r)) << r << " at " << when;
        EXPECT_FALSE(ciklus->isRoutineRunning("Ponavlja")) << when;
        EXPECT_FALSE(uho->slusha || uho->snima || uho->Provera || uho->cuo || uho->prestaoSnimanje) << when;
        g.wait(8);  // nothing comes back later
        EXPECT_FALSE(kanalSvira()) << when;
        EXPECT_FALSE(slusanje->activeSelf()) << when;
        mic->queue(std::vector<float>(), 44100);
    }
}

TEST_F(Talking, PausingTheAppEndsTheCycleInAnyPhase) {
    for (double when : {0.2, 1.5, 5.0}) {
        reci(2);
        slusanje->setActive(true);
        g.wait(when);
        g.host().pause(true);
        EXPECT_FALSE(slusanje->activeSelf()) << when;
        EXPECT_FALSE(mic->isOpen()) << when;
        g.host().pause(false);
        g.wait(6);
    }
}

TEST_F(Talking, ADeviceThatGoesAwayEndsTheCycleAsSilence) {
    reci(5);
    slusanje->setActive(true);
    ASSERT_GE(doK([&] { return uho->snima; }, 1), 0);
    g.wait(1);
    g.engine().log().mark();
    audio().setMicrophoneBackend(std::make_unique<engine::SilentMicrophone>());
    g.frames(2);
    EXPECT_TRUE(g.logged("mikrofon je nestao"));
    EXPECT_FALSE(uho->snima);
    EXPECT_FALSE(kanalSvira());
    g.wait(6);  // the boredom routine ends the cycle
    EXPECT_FALSE(slusanje->activeSelf());
}

// A device that never delivers a sample: one second, then silence and one line.
class MuteDevice : public engine::ScriptedMicrophone {
public:
    void read(std::vector<float>&) override {}
};

TEST_F(Talking, ADeviceThatNeverDeliversEndsTheListeningAfterASecond) {
    audio().setMicrophoneBackend(std::make_unique<MuteDevice>());
    g.engine().log().mark();
    slusanje->setActive(true);
    g.wait(0.5 + 1.1);
    EXPECT_TRUE(g.logged("mikrofon ne daje zvuk"));
    EXPECT_FALSE(uho->slusha);
    EXPECT_FALSE(uho->mikrofonRadi());
}

}  // namespace
