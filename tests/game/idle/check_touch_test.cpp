// The chest prompt over the real main scene: taps on its paw button fill the meter, the meter
// drains in real time, and a full meter closes the panel a real second later, with or without
// an ad event.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/collider.h"
#include "game/frame/hit_test.h"
#include "game/idle/ad_events.h"
#include "game/idle/check_touch.h"
#include "harness/test_game.h"
#include "platform/publisher_sdk.h"

namespace {

using game::CheckTouch;

constexpr const char* kDugme = "DugmeTapniKovceg";

// The callback argument is dropped without being called, so a panel that still closes with this in
// place cannot be waiting for the ad to report back.
struct FakeAds : game::PublisherAdEvents {
    int calls = 0;
    int lastKind = -1;
    void CallAdEvent(int kind, std::function<void()>) override {
        ++calls;
        lastKind = kind;
    }
};

class Kovceg : public ::testing::Test {
protected:
    Kovceg() {
        g.scene("glavna");
        g.frames(1);
    }
    // The pointer is captured as it is, so the counter must live until the panel has closed.
    // Without one a null function is passed, which also covers closing with nobody to tell.
    void show(bool useAd, int* closed = nullptr) {
        CheckTouch::Show(g.engine(), useAd, closed ? std::function<void()>([closed] { ++*closed; }) : nullptr);
        g.frames(1);
    }
    bool shown() const { return CheckTouch::Instance && CheckTouch::Instance->gameObject().activeInHierarchy(); }
    // With no panel the answer is -1, which no test can mistake for an empty meter at 0.
    float meter() const { return CheckTouch::Instance ? CheckTouch::Instance->vrednost() : -1; }
    // Taps as fast as a finger can (a press and a release a frame each) until the meter opens the
    // chest; how many taps that took, or -1.
    int tapUntilOpen(int most = 20) {
        // Counts only its own taps: any made earlier already stand in the meter and make the
        // number smaller.
        for (int i = 1; i <= most; ++i) {
            if (!g.tap(kDugme)) return -1;
            if (meter() >= CheckTouch::kOtvara) return i;
        }
        return -1;
    }

    harness::TestGame g;
    FakeAds ads;
};

struct Otvaranje {
    bool useAd;
    float timeScale;
    int adCalls;
    friend std::ostream& operator<<(std::ostream& os, const Otvaranje& o) {
        return os << (o.useAd ? "with an ad" : "without an ad") << ", time scale " << o.timeScale;
    }
};

class KovcegSeOtvara : public Kovceg, public ::testing::WithParamInterface<Otvaranje> {};

TEST_P(KovcegSeOtvara, QuickTapsOpenItAndItClosesARealSecondLater) {
    const Otvaranje& c = GetParam();
    g.engine().provide<game::PublisherAdEvents>(&ads);
    g.engine().time().timeScale = c.timeScale;
    int closed = 0;
    show(c.useAd, &closed);
    EXPECT_NEAR(meter(), 0, 1e-6);

    const int taps = tapUntilOpen();
    // A tap adds 0.1 and takes two frames, draining 0.25 * 2 / 60. Six taps give about 0.6 - 0.05
    // = 0.55, seven about 0.7 - 0.06 = 0.64; the eighth is slack.
    EXPECT_GE(taps, 7);  // six taps less what drains in between stay under 0.6
    EXPECT_LE(taps, 8);
    EXPECT_EQ(ads.calls, c.adCalls);
    if (c.adCalls) {
        EXPECT_EQ(ads.lastKind, game::PublisherAdEvents::kNone);
    }

    // More taps while it closes change nothing.
    g.tap(kDugme);
    // The extra tap took two frames, so this stops at about 0.88 s, short of the closing second,
    // and the next wait passes it at about 1.08 s.
    g.wait(0.85);
    EXPECT_TRUE(shown());
    EXPECT_EQ(closed, 0);
    g.wait(0.2);
    EXPECT_FALSE(shown());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ads.calls, c.adCalls);
}

INSTANTIATE_TEST_SUITE_P(Cases, KovcegSeOtvara,
                         ::testing::Values(Otvaranje{true, 1, 1}, Otvaranje{true, 0, 1}, Otvaranje{false, 1, 0}));

TEST_F(Kovceg, TheMeterDrainsAQuarterARealSecondAndSlowTapsNeverOpenIt) {
    // Game time stands still here, so a drain measured in scaled time would leave the meter where
    // the taps put it.
    g.engine().time().timeScale = 0;
    show(false);
    for (int i = 0; i < 4; ++i) g.tap(kDugme);
    const float full = meter();
    // Four taps of 0.1 less eight frames of drain: 0.4 - 0.033 = 0.367. The tolerance is worth
    // about two frames of drain.
    EXPECT_NEAR(full, 0.4f - 0.25f * 8 / 60, 0.01);
    g.wait(1);
    EXPECT_NEAR(meter(), full - 0.25f, 0.01);
    g.wait(2);
    // The remaining 0.117 is gone in under half a second, so the rest of the wait shows that the
    // meter stops at exactly zero and does not go negative.
    EXPECT_EQ(meter(), 0);
    // One tap a second never gets there.
    for (int i = 0; i < 10; ++i) {
        // Each tap adds 0.1 and the second after it can drain 0.25, so nothing carries over to the
        // next tap.
        g.tap(kDugme);
        g.wait(1);
    }
    EXPECT_LT(meter(), 0.1f);
    EXPECT_TRUE(shown());
}

TEST_F(Kovceg, ASecondShowWhileShownChangesNothing) {
    g.engine().provide<game::PublisherAdEvents>(&ads);
    int first = 0, second = 0;
    show(false, &first);
    g.tap(kDugme);
    g.tap(kDugme);
    const float before = meter();
    CheckTouch::Show(g.engine(), true, [&second] { ++second; });
    // No frame runs between the two readings, so no drain has to be allowed for.
    EXPECT_FLOAT_EQ(meter(), before);
    EXPECT_FALSE(CheckTouch::Instance->useAd);

    ASSERT_GT(tapUntilOpen(), 0);
    g.wait(1.1);
    EXPECT_EQ(first, 1);
    // The second caller's callback is dropped, not queued or put in place of the first.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(ads.calls, 0);
}

TEST_F(Kovceg, WithNobodyToShowTheAdItOnlyLogsAndStillCloses) {
    g.engine().provide<platform::PublisherSdk>(nullptr);  // no publisher behind the bridge
    show(true);
    ASSERT_GT(tapUntilOpen(), 0);
    EXPECT_TRUE(g.logged("reklama za kovceg preskocena"));
    g.wait(1.1);
    EXPECT_FALSE(shown());
}

TEST_F(Kovceg, ItSurvivesASceneLoadAndOpensAgainThere) {
    show(false);
    g.tap(kDugme);
    CheckTouch* panel = CheckTouch::Instance;
    g.scene("glavna");
    g.frames(1);
    EXPECT_EQ(CheckTouch::Instance, panel);
    EXPECT_TRUE(shown());
    ASSERT_GT(tapUntilOpen(), 0);
    g.wait(1.1);
    EXPECT_FALSE(shown());

    show(false);  // the same panel again, empty
    // Closing hides the panel but keeps the object, so a later show must clear the meter itself.
    EXPECT_EQ(CheckTouch::Instance, panel);
    EXPECT_TRUE(shown());
    EXPECT_NEAR(meter(), 0, 1e-6);
}

TEST_F(Kovceg, TheGameMaskCatchesTapsOnlyWhileItIsShown) {
    engine::GameObject& mask = g.engine().createObject("GameMask");
    auto& area = g.engine().addComponent<engine::Collider>(mask);
    area.setEnabled(false);
    show(false);
    EXPECT_TRUE(area.enabled());
    ASSERT_GT(tapUntilOpen(), 0);
    // The mask has to hold through the closing second too, not just until the meter fills.
    EXPECT_TRUE(area.enabled());
    g.wait(1.1);
    EXPECT_FALSE(area.enabled());
}

TEST_F(Kovceg, WhileShownItTakesTheTapsMeantForTheCatAndTheRoomButtons) {
    show(false);
    for (const char* below : {"StomakKol", "GlavaKol", "DugmeKupatilo"}) {
        auto p = g.screenPoint(below);
        ASSERT_TRUE(p) << below;
        const std::string hit = game::RaycastFunct(g.engine(), g.engine().mainCamera(), *p, 50);
        // Either name will do: the point may fall on the backdrop or on the paw button, as long as
        // nothing beneath is met.
        EXPECT_TRUE(hit == "Zastor" || hit == kDugme) << below << " met " << hit;
    }
    g.tap("DugmeKupatilo");
    EXPECT_TRUE(g.find("SobaIgra"));
}

}  // namespace
