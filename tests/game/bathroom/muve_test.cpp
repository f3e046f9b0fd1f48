// The flies and stink lines of a dirty cat: what they show, how scrubbing fades the stink and
// how the shower sends the flies off.
#include "bath_fixture.h"

#include "game/bathroom/roj_muva.h"

namespace {

using bath_test::BathFixture;

// Fixture for the tests below. Each test opens the bathroom first and then calls SetUpMuve, since
// both pointers are looked up in the loaded scene and stay null until then.
class Flies : public BathFixture {
protected:
    void SetUpMuve() {
        muve = g.engine().findIncludingInactive("/Muve")->getComponent<game::Muve>();
        roj = g.engine().findIncludingInactive("/Muve/Roj")->getComponent<game::RojMuva>();
        ASSERT_TRUE(muve && roj);
    }
    float alfa() const { return muve->alfaStroke(); }
    game::Muve* muve = nullptr;
    game::RojMuva* roj = nullptr;
};

// One level of stored cleanliness and whether she should count as dirty at it; nivo also names the
// test case.
struct Cistoca {
    int nivo;
    bool prljava;
};
void PrintTo(const Cistoca& p, std::ostream* os) { *os << "cleanliness " << p.nivo; }

class FliesSetUp : public Flies, public ::testing::WithParamInterface<Cistoca> {};

// The buzz loop is stopped and the object switched off and on again, so the delay is measured from
// a showing the test controls. Three frames later there is still silence; 0.1 s more and the loop
// and the stink must match the level. The flies get two more seconds to appear.
TEST_P(FliesSetUp, FollowTheStoredCleanlinessATenthOfASecondAfterShowing) {
    otvori(GetParam().nivo);
    zvuci->ZaustaviLoop(14);
    g.engine().findIncludingInactive("/Muve")->setActive(false);
    SetUpMuve();
    g.engine().findIncludingInactive("/Muve")->setActive(true);
    g.frames(3);
    EXPECT_FALSE(svira(14));
    g.wait(0.1);
    EXPECT_EQ(svira(14), GetParam().prljava);
    EXPECT_FLOAT_EQ(alfa(), GetParam().prljava ? 1.0f : 0.0f);
    g.wait(2);
    EXPECT_EQ(roj->brojMuva() > 0, GetParam().prljava);
}

// 49 and 50 pin the limit from both sides: at 49 she is still dirty, at 50 no longer.
INSTANTIATE_TEST_SUITE_P(Levels, FliesSetUp,
                         ::testing::Values(Cistoca{0, true}, Cistoca{49, true}, Cistoca{50, false}, Cistoca{80, false}),
                         [](const auto& info) { return "Cleanliness" + std::to_string(info.param.nivo); });

TEST_F(Flies, BuzzRoundHerNowInFrontNowBehind) {
    otvori(20);
    SetUpMuve();
    const engine::Vec3 c = g.find("Roj")->transform().position();
    bool ispred = false, iza = false;
    for (int f = 0; f < 600; ++f) {
        g.frames(1);
        for (auto* s : roj->slike) {
            // Sprites that are switched off are not flying, so neither their place nor their layer
            // counts.
            if (!s->gameObject().activeSelf()) continue;
            const engine::Vec3 p = s->gameObject().transform().position();
            ASSERT_LE(std::abs(p.x - c.x), roj->krug.x + 0.1f);
            ASSERT_LE(std::abs(p.y - c.y), roj->krug.y + 0.6f);
            (s->sortingLayer == "ispred" ? ispred : iza) = true;
        }
    }
    EXPECT_TRUE(ispred && iza);
    // Two a second, five seconds each: the swarm settles at about ten.
    EXPECT_GE(roj->brojMuva(), 8);
}

TEST_F(Flies, TheStinkFadesOnlyWhileTheRightHalfOfHerIsScrubbed) {
    otvori(20);
    SetUpMuve();
    g.wait(0.2);
    ASSERT_FLOAT_EQ(alfa(), 1);
    uzmi("Sundjer");
    // The hand stays left of her middle while y sweeps from -0.2 to -0.01 three times. The same
    // strokes at x = 0.4 follow, so only the side differs.
    for (int i = 0; i < 60; ++i) do_(-0.4f, -0.2f + 0.01f * static_cast<float>(i % 20));
    EXPECT_FLOAT_EQ(alfa(), 1);
    for (int i = 0; i < 60; ++i) do_(0.4f, -0.2f + 0.01f * static_cast<float>(i % 20));
    const float posle = alfa();
    EXPECT_LT(posle, 0.8f);
    EXPECT_GT(posle, 0.6f);
    // Off her, the fade already started runs on while the sponge is held, and stops with it.
    do_(1.5f, 1.5f);
    g.frames(30);
    EXPECT_LT(alfa(), posle);
    pusti();
    const float van = alfa();
    g.frames(60);
    EXPECT_FLOAT_EQ(alfa(), van);
}

// The sponge has to touch her before the shower is taken. The flies are gone within a frame and
// none return, while loop 14 still plays after 3 s and is silent after 5.1 s.
TEST_F(Flies, TheShowerAfterTheSpongeSendsTheFliesOffAndTheirBuzzFollowsLater) {
    otvori(20);
    SetUpMuve();
    g.wait(2);
    ASSERT_GT(roj->brojMuva(), 0);
    uzmi("Sundjer");
    do_(0, 0);
    g.frames(3);
    pusti();
    uzmi("Tus");
    g.frames(1);
    EXPECT_EQ(roj->brojMuva(), 0);
    g.wait(3);
    EXPECT_EQ(roj->brojMuva(), 0);
    EXPECT_TRUE(svira(14));
    g.wait(2.1);
    EXPECT_FALSE(svira(14));
    EXPECT_TRUE(vidi("/Muve"));  // still there, for the foam is not rinsed off yet
}

// The message is sent by object name. It must both hide the object and clear smanji, so that no
// fade is left pending.
TEST_F(Flies, GoWithTheirObjectWhenTold) {
    otvori(20);
    SetUpMuve();
    g.engine().send("Muve", "UgasiMuve");
    EXPECT_FALSE(vidi("/Muve"));
    EXPECT_FALSE(muve->smanji);
}

}  // namespace
