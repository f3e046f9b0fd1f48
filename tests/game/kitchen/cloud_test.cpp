// The hungry-cat cloud: up for two seconds, and the bedroom's light switch put away meanwhile.
#include "game/kitchen/ugasi_oblak_gladna_macka.h"
#include "kitchen_fixture.h"

namespace {

using game::ugasiOblakGladnaMacka;

// Checks that the hungry-cat cloud hides the bedroom's light controls while it is up and brings
// them back afterwards. The first half builds a cloud with two stand-alone switches and runs one
// test over a table of starting states, comparing them after the cloud's two seconds. The second
// half uses the real scene with its lamp button, entering rooms by tapping. Showing the cloud
// starts the work, and its going away, by time or by hand, ends it.
struct Switches {
    bool offShown, onShown;  // the light-off and light-on switches as the cloud comes up
    bool offAfter, onAfter;  // and once it has gone
    const char* name;
};
// GoogleTest finds this overload by the parameter's type and prints the case's name in a failure
// instead of raw bytes.
void PrintTo(const Switches& p, std::ostream* os) { *os << p.name; }

class CloudSwitches : public ::testing::TestWithParam<Switches> {};

TEST_P(CloudSwitches, ComeBackAsTheyWereWhenTheCloudCameUp) {
    const Switches& c = GetParam();
    harness::TestGame g;
    g.scene("glavna");
    engine::Engine& e = g.engine();
    engine::GameObject& off = e.createObject("UgasiSvetloTest");
    engine::GameObject& on = e.createObject("UpaliSvetloTest");
    off.setActive(c.offShown);
    on.setActive(c.onShown);
    engine::GameObject& cloud = e.createObject("OblakTest");
    // The cloud is switched off before its component is added, and both switches are assigned
    // before it is shown, because showing it is the moment at which their state is taken.
    cloud.setActive(false);
    auto& oblak = e.addComponent<ugasiOblakGladnaMacka>(cloud);
    oblak.ugasiSvetlo = &off;
    oblak.upaliSvetlo = &on;

    cloud.setActive(true);
    EXPECT_FALSE(off.activeSelf());
    EXPECT_FALSE(on.activeSelf());
    // Together with the 0.2 seconds further down this brackets the two seconds: still up at 1.9,
    // gone by 2.1.
    g.wait(1.9);
    EXPECT_TRUE(cloud.activeSelf());
    EXPECT_FALSE(off.activeSelf() || on.activeSelf());  // nothing to press through the cloud
    g.wait(0.2);
    EXPECT_FALSE(cloud.activeSelf());
    EXPECT_EQ(off.activeSelf(), c.offAfter);
    EXPECT_EQ(on.activeSelf(), c.onAfter);
    // Both remembered states are cleared, so a later showing does not start from this one's.
    EXPECT_FALSE(oblak.aktivan1 || oblak.aktivan2);
}

// The names become part of the test names, so they have to be unique and free of spaces. In the
// third case both switches start out shown, yet only the light-off one returns.
INSTANTIATE_TEST_SUITE_P(Cases, CloudSwitches,
                         ::testing::Values(Switches{true, false, true, false, "LitRoom"},
                                           Switches{false, true, false, true, "DarkRoom"},
                                           Switches{true, true, true, false, "BothOnlyTheLightOffReturns"},
                                           Switches{false, false, false, false, "NeitherRestoresNothing"}),
                         [](const auto& info) { return std::string(info.param.name); });

class HungryCloud : public kitchen_test::KitchenFixture, public ::testing::Test {
protected:
    // The scene's own cloud once it is drawn from its prefab; until then a copy of the prefab.
    engine::GameObject* cloud() {
        engine::GameObject* o = g.engine().findIncludingInactive("/OblacicGladnaMacka");
        // Finding an object of this name is not enough: without the component it cannot do the
        // cloud's work, so the prefab copy is used.
        if (o && o->getComponent<ugasiOblakGladnaMacka>()) return o;
        // Made once and kept, so repeated calls to cloud() within a test speak of the same object.
        if (!copy_) copy_ = g.engine().instantiate("glavna/OblacicGladnaMacka");
        return copy_;
    }
    engine::GameObject* lamp() { return g.engine().findIncludingInactive("/SpavanjeRoom/DugmeSpavanje"); }
    engine::GameObject* copy_ = nullptr;
};

TEST_F(HungryCloud, InTheBedroomPutsTheLampAwayUntilItGoes) {
    open();
    ASSERT_TRUE(cloud());
    EXPECT_FALSE(cloud()->activeSelf());
    ASSERT_TRUE(g.tap("DugmeSpavacaSoba"));
    ASSERT_TRUE(lamp()->activeInHierarchy());
    // Taken while the lamp is still showing, since the cloud is about to hide it. The point is
    // then used to check that a press there no longer reaches the lamp.
    const engine::Vec2 lampAt = *g.screenPoint("DugmeSpavanje");
    cloud()->setActive(true);
    EXPECT_FALSE(lamp()->activeSelf());
    EXPECT_NE(game::RaycastFunct(g.engine(), g.engine().mainCamera(), lampAt, 30), "DugmeSpavanje");
    g.wait(2.1);
    EXPECT_FALSE(cloud()->activeSelf());
    EXPECT_TRUE(lamp()->activeInHierarchy());

    // Taken down early by someone else, the lamp comes back at once.
    cloud()->setActive(true);
    g.wait(0.5);
    // Only half a second has passed, so the lamp's return must come from the cloud being switched
    // off and not from its timer.
    cloud()->setActive(false);
    EXPECT_TRUE(lamp()->activeInHierarchy());
}

TEST_F(HungryCloud, OutsideTheBedroomLeavesTheLampAlone) {
    open();
    ASSERT_TRUE(g.tap("DugmeKuhinja"));
    cloud()->setActive(true);
    g.wait(2.1);
    EXPECT_FALSE(cloud()->activeSelf());
    // The cloud came and went while she was in the kitchen. The lamp has to be there on entering
    // the bedroom.
    ASSERT_TRUE(g.tap("DugmeSpavacaSoba"));
    EXPECT_TRUE(lamp()->activeInHierarchy());
}

}  // namespace
