// The food belt, the kitchen's other layout: slots creep left, stand still while a food is in
// the hand, and come round again on the right with their food back.
#include "game/kitchen/slot_script.h"
#include "kitchen_fixture.h"

namespace {

using kitchen_test::kEps;
using kitchen_test::KitchenFixture;

class Belt : public KitchenFixture, public ::testing::Test {
protected:
    void SetUp() override {
        openKitchen();
        g.engine().findIncludingInactive("/KuhinjaSoba/TrakaSaHranom")->setActive(true);
        g.frames(1);  // the slots have started
        slot = g.find("Slot1");
        ASSERT_TRUE(slot);
    }
    float x() const { return slot->transform().localPosition().x; }
    engine::GameObject* slot = nullptr;
};

TEST_F(Belt, MovesAFixedStepEveryFrameAndStandsStillWhileFoodIsHeld) {
    const float start = x();
    const float y = slot->transform().localPosition().y;
    g.frames(60);
    EXPECT_NEAR(x(), start - 60 * game::SlotScript::kKorak, kEps);
    EXPECT_NEAR(slot->transform().localPosition().y, y, kEps);

    game::KontrolaMackeFlags::PodigoHranu = true;
    const float held = x();
    g.frames(30);
    EXPECT_FLOAT_EQ(x(), held);
    game::KontrolaMackeFlags::PodigoHranu = false;
    g.frames(1);
    EXPECT_LT(x(), held);
}

TEST_F(Belt, ASlotPastTheEndComesRoundWithItsFoodBack) {
    engine::GameObject& hrana = slot->transform().child(0).gameObject();
    hrana.setActive(false);  // eaten on the way
    hrana.transform().setLocalPosition({0.3f, 1.2f, -0.5f});
    slot->transform().setLocalPosition({-0.995f, 0, 0});
    g.frames(1);
    EXPECT_NEAR(x(), -0.999f, kEps);  // not past the end yet
    EXPECT_FALSE(hrana.activeSelf());
    g.frames(1);
    EXPECT_NEAR(x(), -1.003f + game::SlotScript::kKrug, kEps);
    EXPECT_TRUE(hrana.activeSelf());
    EXPECT_NEAR((hrana.transform().localPosition() - game::kMestoHrane).length(), 0, kEps);
}

}  // namespace
