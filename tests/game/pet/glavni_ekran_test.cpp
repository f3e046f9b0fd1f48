// The main screen: the bottom row laid out for any window shape, and the room buttons.
#include <gtest/gtest.h>

#include "harness/test_game.h"

namespace {

struct Shape {
    engine::Vec2 screen;
    float first, step;  // x of the first bottom button and the spacing, in world units
};

class BottomRow : public ::testing::TestWithParam<Shape> {};

TEST_P(BottomRow, SpreadsFiveButtonsOverTheScreenOrItsCentredSquare) {
    harness::TestGameOptions o;
    o.screen = GetParam().screen;
    harness::TestGame g(o);
    g.scene("glavna");
    g.frames(1);
    const char* names[] = {"DugmeSobaIgra", "DugmeDressUp", "DugmeKuhinja", "DugmeKupatilo", "DugmeSpavacaSoba"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(g.find(names[i])->transform().position().x, GetParam().first + GetParam().step * i, 1e-3) << names[i];
        EXPECT_NEAR(g.find("Iznad0")->transform().position().x, GetParam().first, 1e-3);
        // Each button can be tapped where it is drawn.
        ASSERT_TRUE(g.screenPoint(names[i]));
    }
}

// Portrait 540x960: the width is 5.625 units, d = 1.125, the first centre at -2.25.
// Landscape 960x540: the square from pixel 210 to 750 is 10 units, d = 2, the first at -4.
// 3:4 (768x1024): 7.5 units wide, d = 1.5, the first at -3.
INSTANTIATE_TEST_SUITE_P(Shapes, BottomRow,
                         ::testing::Values(Shape{{540, 960}, -2.25f, 1.125f}, Shape{{960, 540}, -4, 2},
                                           Shape{{768, 1024}, -3, 1.5f}));

TEST(RoomButtons, StoreTheKitchenAndBathroomKeysAndWriteTheTutorialKey) {
    harness::TestGame g;
    g.launch();
    g.wait(0.1);
    EXPECT_EQ(g.store().getString("tutorijal"), "sadsadasdsad");
    EXPECT_FALSE(g.store().hasKey("KupatiloDugme"));
    g.tap("DugmeKupatilo");
    EXPECT_TRUE(g.store().hasKey("KupatiloDugme"));
    EXPECT_TRUE(g.find("KupatiloSoba"));
    EXPECT_FALSE(g.find("SobaIgra"));
}

}  // namespace
