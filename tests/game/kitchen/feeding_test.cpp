// Feeding the cat: the food in the hand, her mouth, a bite eaten or sent back, a full cat's
// refusal and the hot pepper.
#include "kitchen_fixture.h"

namespace {

using kitchen_test::kEps;
using kitchen_test::KitchenFixture;
namespace F = game;

class Feeding : public KitchenFixture, public ::testing::Test {};

TEST_F(Feeding, TheFoodIsUnderTheFingerOnTheVeryFrameItMoves) {
    openKitchen();
    engine::GameObject& f = lift(1);
    const float z = f.transform().position().z;
    const engine::Vec2 pressedAt = screenOf(f.transform().position());
    for (engine::Vec2 p :
         {pressedAt + engine::Vec2{-60, 90}, pressedAt + engine::Vec2{35, 240}, engine::Vec2{400, 700}}) {
        g.moveTo(p);  // one frame
        const engine::Vec3 w = worldOf(p);
        EXPECT_NEAR(f.transform().position().x, w.x, kEps);
        EXPECT_NEAR(f.transform().position().y, w.y, kEps);
        EXPECT_FLOAT_EQ(f.transform().position().z, z);  // its depth is its own
    }
    EXPECT_TRUE(cat->PoceoHrana);
    EXPECT_TRUE(F::KontrolaMackeFlags::PodigoHranu);
    EXPECT_EQ(code(), 36);  // she reaches for it
}

struct Release {
    float distance;  // from the mouth point when let go
    float open;      // JedeFloat while held there
    bool eaten;
};
std::ostream& operator<<(std::ostream& o, const Release& c) { return o << "let go at " << c.distance; }

class LettingGo : public KitchenFixture, public ::testing::TestWithParam<Release> {};

TEST_P(LettingGo, NearTheMouthIsABiteFartherItGoesBack) {
    const Release& c = GetParam();
    openKitchen();
    const engine::Vec3 rest = restPoint(1);
    engine::GameObject& f = lift(1);
    g.wait(0.7);  // her reach has lifted her head and holds it still
    holdAt(mouth() + engine::Vec3{c.distance * 0.6f, -c.distance * 0.8f, 0});
    g.frames(1);
    EXPECT_NEAR(jede(), c.open, 1e-3);
    g.frames(1);  // the animator has opened the mouth as far
    EXPECT_NEAR(g.find("Mouth")->transform().localScale().y, c.open, 0.02);

    g.release();
    EXPECT_EQ(!f.activeSelf(), c.eaten);
    EXPECT_FALSE(cat->PoceoHrana);
    if (c.eaten) {
        EXPECT_TRUE(g.logged("------Pojedi Hranu-----------"));
        EXPECT_TRUE(F::KontrolaMackeFlags::PojeoHranu);
        EXPECT_FALSE(F::KontrolaMackeFlags::PodigoHranu);
        EXPECT_EQ(code(), 40);
        EXPECT_TRUE(playing(2));  // the crunch
        EXPECT_EQ(cat->pojedenaHrana, 1);
        EXPECT_TRUE(refill(1)->enabled());
        EXPECT_FALSE(g.find("EfekatPapricica"));  // no pepper, no fire
    } else {
        EXPECT_TRUE(g.logged("------Vrati Hranu-----------"));
        EXPECT_TRUE(cat->VratiHranu);
        EXPECT_EQ(code(), 1);
        EXPECT_FALSE(F::KontrolaMackeFlags::PojeoHranu);
        g.frames(2);
        // It glides, at a steady pace, and is home within a few seconds with the belt free again.
        EXPECT_GT(engine::Vec3::distance(f.transform().position(), rest), 0.1f);
        g.wait(3);
        EXPECT_FALSE(cat->VratiHranu);
        EXPECT_LT(engine::Vec3::distance(f.transform().position(), rest), 0.001f);
        EXPECT_FALSE(F::KontrolaMackeFlags::PodigoHranu);
        EXPECT_TRUE(cat->MozeSlushanje);
        EXPECT_FLOAT_EQ(jede(), 0);  // her mouth closed as the food went
        EXPECT_FALSE(refill(1)->enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, LettingGo,
                         ::testing::Values(Release{0.6f, 0, false}, Release{0.4f, 0.2f, false},
                                           Release{0.3f, 0.4f, false}, Release{0.2f, 0.6f, true},
                                           Release{0.05f, 0.9f, true}),
                         [](const auto& info) {
                             return "At" + std::to_string(static_cast<int>(info.param.distance * 100 + 0.5f)) +
                                 "Hundredths";
                         });

TEST_F(Feeding, AFullCatRefusesEveryLiftAndNeverOpensHerMouth) {
    openKitchen({80, 100, 80});
    ASSERT_EQ(F::KontrolaMackeFlags::kolikoDaJede, 0);
    for (int lift = 0; lift < 2; ++lift) {
        engine::GameObject& f = this->lift(1);
        const double at = now();
        EXPECT_NE(code(), 36);  // no reaching for it
        upTo(at + 0.25);
        EXPECT_EQ(code(), 12);
        EXPECT_FALSE(playing(23));
        upTo(at + 0.35);
        EXPECT_TRUE(playing(23));
        EXPECT_TRUE(g.logged(" Pozvao Preminum ANIMCAIJE 12"));
        for (float d : {0.4f, 0.2f, 0.0f}) {
            holdAt(mouth() + engine::Vec3{d, 0, 0});
            EXPECT_FLOAT_EQ(jede(), 0);
        }
        g.release();
        EXPECT_TRUE(f.activeSelf());  // not eaten, even in her mouth
        EXPECT_TRUE(cat->VratiHranu);
        EXPECT_TRUE(cat->animacijaDaNeceDaJede);
        EXPECT_TRUE(g.logged("------Vrati VISE NECE DA JEDE Hranu----------- 0"));
        EXPECT_FALSE(F::KontrolaMackeFlags::PojeoHranu);
        EXPECT_FALSE(F::KontrolaMackeFlags::PaliNovuHranu);
        EXPECT_FALSE(refill(1)->enabled());
        g.wait(2.5);  // home again, and the refusal is over
        EXPECT_FALSE(cat->VratiHranu);
        EXPECT_EQ(code(), 1);
        g.engine().log().mark();
    }
}

TEST_F(Feeding, FillingUpWithAFoodAtHerLipsShutsHerMouthAndSendsItBack) {
    openKitchen();
    engine::GameObject& f = lift(1);
    holdAt(mouth() + engine::Vec3{0.1f, 0, 0});
    ASSERT_GT(jede(), 0.7f);
    // The last bite's climb has just brought her need to the top.
    F::KontrolaMackeFlags::kolikoDaJede = 0;
    g.frames(1);
    EXPECT_FLOAT_EQ(jede(), 0);
    EXPECT_FALSE(F::KontrolaMackeFlags::PaliNovuHranu);
    g.wait(0.1);
    EXPECT_EQ(code(), 12);
    g.release();
    EXPECT_TRUE(f.activeSelf());
    EXPECT_TRUE(cat->VratiHranu);
    g.wait(2);
    EXPECT_FLOAT_EQ(jede(), 0);
}

TEST_F(Feeding, AFoodFromNoPlateGlidesBackWhereTheLastFoodCameFrom) {
    openKitchen();
    engine::GameObject& fromThird = lift(2);
    holdAt(restPoint(2) + engine::Vec3{0.3f, 0.5f, 0});
    g.release();
    g.wait(2);
    ASSERT_LT(engine::Vec3::distance(fromThird.transform().position(), restPoint(2)), 0.001f);

    // The belt's foods carry no plate's word in their names.
    g.engine().findIncludingInactive("/KuhinjaSoba/TrakaSaHranom")->setActive(true);
    g.frames(1);
    engine::GameObject* belt = g.find("HranaTrakaBatak");
    ASSERT_TRUE(belt);
    const engine::Vec2 p = screenOf(belt->transform().position());
    ASSERT_EQ(game::RaycastFunct(g.engine(), g.engine().mainCamera(), p, 50), "HranaTrakaBatak");
    g.pressAt(p);
    g.moveTo(p + engine::Vec2{-40, 120});
    g.release();
    ASSERT_TRUE(cat->VratiHranu);
    // Home, as the belt starts again and carries it off.
    for (int i = 0; i < 300 && cat->VratiHranu; ++i) g.frames(1);
    EXPECT_FALSE(cat->VratiHranu);
    EXPECT_LT(engine::Vec3::distance(belt->transform().position(), restPoint(2)), 0.001f);
}

TEST_F(Feeding, LiftingAnotherFoodSetsTheGlidingOneDownOnItsPlate) {
    openKitchen();
    engine::GameObject& first = lift(0);
    holdAt(restPoint(0) + engine::Vec3{0.5f, 1.5f, 0});
    g.release();
    g.frames(3);
    ASSERT_TRUE(cat->VratiHranu);
    engine::GameObject& second = lift(2);
    EXPECT_LT(engine::Vec3::distance(first.transform().position(), restPoint(0)), 0.001f);
    EXPECT_EQ(cat->Hrana1, &second);
    g.frames(5);
    EXPECT_LT(engine::Vec3::distance(first.transform().position(), restPoint(0)), 0.001f);
}

// Every sprite of her rig has the same material colour; returns it.
engine::Color catColour(harness::TestGame& g) {
    std::vector<engine::SpriteRenderer*> parts;
    g.find("MackaCela")->getComponentsInChildren(parts, true);
    EXPECT_GT(parts.size(), 15u);
    for (auto* p : parts) EXPECT_EQ(p->material.color, parts.front()->material.color) << p->gameObject().name();
    return parts.front()->material.color;
}

TEST_F(Feeding, TheHotPepperTurnsHerRedAndBackWithItsFireAndItsSound) {
    openKitchenWith({9, 3, 4});  // index 9 is the pepper on every plate
    ASSERT_EQ(food(0).name(), "HranaPrviSlot777");
    feed(0);
    const double at = now();
    EXPECT_TRUE(g.find("EfekatPapricica"));
    EXPECT_TRUE(F::KontrolaMackeFlags::PojeoHranu);

    upTo(at + 0.95);
    EXPECT_FALSE(playing(24));
    const float earlyG = catColour(g).g;
    EXPECT_LT(earlyG, 0.85f);
    EXPECT_GT(earlyG, 0.65f);
    upTo(at + 1.05);
    EXPECT_TRUE(playing(24));

    // Slowly toward red for two and a half seconds...
    upTo(at + 2.45);
    const engine::Color reddest = catColour(g);
    EXPECT_FLOAT_EQ(reddest.r, 1);
    EXPECT_NEAR(reddest.g, 0.47f, 0.04f);
    EXPECT_FLOAT_EQ(reddest.b, reddest.g);
    // ...then quicker back toward white for two.
    upTo(at + 2.6);
    EXPECT_GT(catColour(g).g, reddest.g);
    upTo(at + 4.45);
    EXPECT_TRUE(g.find("EfekatPapricica"));
    EXPECT_NEAR(catColour(g).g, 0.955f, 0.02f);
    upTo(at + 4.55);
    EXPECT_FALSE(g.find("EfekatPapricica"));
    EXPECT_EQ(catColour(g), engine::Color::white());
    EXPECT_FALSE(cat->KaCrveno || cat->KaBelo);
}

}  // namespace
