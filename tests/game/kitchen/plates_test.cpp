// The kitchen's plates: what each shows on entry, keeping clear of each other, refills, and the
// flag that tells the needs model the cat is in the kitchen.
#include <map>

#include "kitchen_fixture.h"

namespace {

using kitchen_test::kEps;
using kitchen_test::KitchenFixture;
namespace F = game;

TEST(Draw, NeverThePlateItselfAndIndexTwoTwiceAsOftenAsAnyOtherFood) {
    engine::Random r(2024);
    std::map<int, int> counts;
    constexpr int kDraws = 170000;  // 10000 a food, 20000 for index 2
    for (int i = 0; i < kDraws; ++i) ++counts[game::izvuciHranu(r)];
    EXPECT_EQ(counts.count(game::kSamTanjir), 0u);
    EXPECT_EQ(counts.size(), 16u);
    for (auto [k, n] : counts) {
        EXPECT_GE(k, 0);
        EXPECT_LE(k, 16);
        // Five standard deviations either way.
        if (k == 2) EXPECT_NEAR(n, 20000, 670) << "index 2";
        else EXPECT_NEAR(n, 10000, 485) << "index " << k;
    }
}

class Plates : public KitchenFixture, public ::testing::Test {};

TEST_F(Plates, EveryVisitShowsTheEmptyPlateAndOneFoodOnEachPlate) {
    openKitchen();
    EXPECT_TRUE(F::KontrolaMackeFlags::Kuhinja);
    EXPECT_FALSE(g.engine().findIncludingInactive("/KuhinjaSoba/TrakaSaHranom")->activeSelf());  // plates, not the belt
    std::map<int, int> seen;
    for (int visit = 0; visit < 40; ++visit) {
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(plate(i).activeInHierarchy());
            const std::vector<int> on = shown(i);
            ASSERT_EQ(on.size(), 2u) << "plate " << i;
            EXPECT_EQ(on[0] == game::kSamTanjir ? on[0] : on[1], game::kSamTanjir);
            engine::GameObject& f = food(i);
            EXPECT_NEAR((f.transform().localPosition() - game::kMestoHrane).length(), 0, kEps);
            ++seen[foodIndex(i)];
        }
        ASSERT_TRUE(g.tap("DugmeSobaIgra"));
        EXPECT_FALSE(F::KontrolaMackeFlags::Kuhinja);
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(plate(i).activeSelf());
        ASSERT_TRUE(g.tap("DugmeKuhinja"));
        EXPECT_TRUE(F::KontrolaMackeFlags::Kuhinja);
        // Drawn again on entry: every food hidden until the draw shows one.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(foodIndex(i), -1);
        settle();
    }
    EXPECT_EQ(seen.count(game::kSamTanjir), 0u);
    EXPECT_GT(seen.size(), 10u);
}

struct Clash {
    std::array<int, 3> drawn;
    std::array<int, 3> shown;
    const char* name;
};
std::ostream& operator<<(std::ostream& o, const Clash& c) {
    return o << "drawn " << c.drawn[0] << ", " << c.drawn[1] << ", " << c.drawn[2];
}

class Clashes : public KitchenFixture, public ::testing::TestWithParam<Clash> {};

TEST_P(Clashes, TheFirstPlateGivesWayToBothOthersAndTheSecondToTheThird) {
    const Clash& c = GetParam();
    openKitchenWith(c.drawn);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(foodIndex(i), c.shown[static_cast<std::size_t>(i)]) << "plate " << i;
    // What was drawn is what the plates remember, clash or not.
    EXPECT_EQ(game::slotHranaRandom::HranaPrva, c.drawn[0]);
    EXPECT_EQ(game::slotHranaRandom1::HranaDruga, c.drawn[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, Clashes,
    ::testing::Values(Clash{{9, 4, 12}, {9, 4, 12}, "NoClash"}, Clash{{7, 7, 12}, {8, 7, 12}, "FirstMeetsSecond"},
                      Clash{{7, 12, 7}, {8, 12, 7}, "FirstMeetsThird"}, Clash{{3, 7, 7}, {3, 8, 7}, "SecondMeetsThird"},
                      Clash{{5, 5, 5}, {6, 6, 5}, "AllThreeMoveOnlyOnce"},
                      Clash{{0, 0, 9}, {2, 0, 9}, "ZeroSkipsThePlate"}, Clash{{16, 16, 3}, {16, 16, 3}, "TheLastStays"},
                      Clash{{5, 5, 6}, {6, 5, 6}, "GivingWayCanMeetAnother"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Plates, AnEmptiedPlateBringsANewFoodASecondLaterWithASparkle) {
    openKitchen();
    feed(1);
    const double at = now();
    game::kuhinjaHrana* r = refill(1);
    EXPECT_TRUE(r->enabled());
    EXPECT_EQ(foodIndex(1), -1);
    // The neighbours are left as they were.
    EXPECT_GE(foodIndex(0), 0);
    EXPECT_GE(foodIndex(2), 0);
    upTo(at + 0.95);
    EXPECT_EQ(foodIndex(1), -1);
    EXPECT_FALSE(playing(1));
    upTo(at + 1.05);
    EXPECT_EQ(foodIndex(1), r->kojaHrana);
    EXPECT_NE(r->kojaHrana, game::kSamTanjir);
    EXPECT_NEAR((food(1).transform().localPosition() - game::kMestoHrane).length(), 0, kEps);
    EXPECT_TRUE(playing(1));
    engine::Transform* iskre = plate(1).transform().find("Tanjir/Iskre");
    ASSERT_TRUE(iskre);
    engine::GameObject* sparkle = &iskre->gameObject();
    EXPECT_TRUE(sparkle->activeInHierarchy());
    EXPECT_FALSE(r->enabled());  // ready for the next bite
    g.wait(0.7);
    EXPECT_FALSE(sparkle->activeSelf());

    // And again after the next bite from it.
    feed(1);
    EXPECT_TRUE(refill(1)->enabled());
    g.wait(1.1);
    EXPECT_GE(foodIndex(1), 0);
}

TEST_F(Plates, LeavingTheKitchenDuringARefillCancelsIt) {
    openKitchen();
    feed(1);
    g.wait(0.5);
    ASSERT_TRUE(g.tap("DugmeSobaIgra"));
    EXPECT_FALSE(refill(1)->enabled());
    g.wait(1.5);
    EXPECT_FALSE(playing(1));
    ASSERT_TRUE(g.tap("DugmeKuhinja"));
    settle();
    EXPECT_GE(foodIndex(1), 0);  // filled afresh on entry
    g.wait(1.5);
    EXPECT_FALSE(playing(1));  // and no refill comes on top
    EXPECT_EQ(shown(1).size(), 2u);
}

}  // namespace
