// The bathroom: the sponge's foam, the shower that rinses it, and what a wash tells the cat and
// the needs.
#include "bath_fixture.h"

#include "engine/core/animation.h"
#include "engine/core/collider.h"
#include "engine/core/render.h"

namespace {

using bath_test::BathFixture;
using bath_test::F;

class Bath : public BathFixture {};

TEST_F(Bath, OpeningTheRoomMarksItAndClosingItTakesTheFoamAndTheSpongesUseAway) {
    otvori();
    EXPECT_TRUE(F::DaLiJeUKupatilo);
    uzmi("Sundjer");
    do_(0, 0);
    g.frames(5);
    pusti();
    EXPECT_GT(pena(), 0);
    EXPECT_TRUE(F::ImaPenu);
    ASSERT_TRUE(g.tap("DugmeSobaIgra"));
    g.frames(1);
    EXPECT_FALSE(F::DaLiJeUKupatilo);
    EXPECT_FALSE(F::ImaPenu);
    EXPECT_EQ(pena(), 0);
    EXPECT_FALSE(kupatilo->koristioSundjer);
}

TEST_F(Bath, FoamLandsOnHerBodyWhereTheSpongeRubsAndMovesWithHer) {
    otvori();
    uzmi("Sundjer");
    do_(0.3f, -0.5f);
    g.frames(2);
    auto blobs = g.engine().findAllWithTag("penatag");
    ASSERT_FALSE(blobs.empty());
    EXPECT_EQ(blobs.front()->name(), "Pena(Clone)");
    EXPECT_EQ(blobs.front()->parent(), g.engine().find("/Macka/MackaCela/Body"));
    // Where the sponge was, give or take her shiver since.
    EXPECT_NEAR(blobs.front()->transform().position().x, 0.3f, 0.06f);
    EXPECT_NEAR(blobs.front()->transform().position().y, -0.5f, 0.06f);
}

struct Tacka {
    const char* gde;
    float x, y;
    bool pena;
};
void PrintTo(const Tacka& p, std::ostream* os) { *os << p.gde; }

class FoamArea : public BathFixture, public ::testing::WithParamInterface<Tacka> {};

TEST_P(FoamArea, IsMadeOnlyOverHer) {
    otvori();
    uzmi("Sundjer");
    do_(GetParam().x, GetParam().y);
    g.frames(3);
    EXPECT_EQ(pena() > 0, GetParam().pena);
    // Her bath pose comes with the foam, not before.
    g.frames(3);
    EXPECT_EQ(kod() == 16, GetParam().pena);
}

INSTANTIATE_TEST_SUITE_P(Points, FoamArea,
                         ::testing::Values(Tacka{"Belly", 0.2f, -0.9f, true}, Tacka{"Face", -0.4f, 1.0f, true},
                                           Tacka{"BeyondHerRightSide", 1.3f, -0.5f, false},
                                           Tacka{"BeyondHerLeftSide", -1.3f, 0.5f, false},
                                           Tacka{"AboveHerHead", 0.1f, 2.3f, false},
                                           Tacka{"OnTheFloorBelowHer", -0.2f, -2.4f, false}),
                         [](const auto& info) { return std::string(info.param.gde); });

TEST_F(Bath, TheAreasLowerEdgeIsOpenOnTheRightHalfAndClosedOnTheLeft) {
    otvori();
    uzmi("Sundjer");
    engine::Transform& s = g.find("Sundjer")->transform();
    do_(0.5f, -1.0f);
    kupatilo->penaDnoDesno = s.position().y;  // exactly where the sponge is
    const int pre = pena();
    g.frames(3);
    EXPECT_EQ(pena(), pre);
    do_(-0.5f, -1.0f);
    kupatilo->penaDnoLevo = s.position().y;
    g.frames(3);
    EXPECT_GT(pena(), pre);
}

TEST_F(Bath, RubbingOneSpotBuildsItsFoamUpInsteadOfPilingBlobs) {
    otvori();
    uzmi("Sundjer");
    do_(0.2f, 0.3f);
    g.frames(120);
    // Two minutes' worth of frames leave a blob or two (her pose shifts the first a little).
    ASSERT_LE(pena(), 2);
    for (engine::GameObject* b : g.engine().findAllWithTag("penatag"))
        EXPECT_NEAR(b->transform().lossyScale().x, 0.4f, 0.02f);
    // A stroke across her leaves a trail.
    for (int i = 0; i <= 20; ++i) do_(-0.7f + 0.07f * static_cast<float>(i), -0.4f);
    EXPECT_GE(pena(), 8);
}

TEST_F(Bath, EveryFortiethFrameOfScrubbingPlaysTheBubblesSoundWithABurstOfBubbles) {
    otvori();
    uzmi("Sundjer");
    do_(0, 0);  // the press was scrubbing frame 1, this is frame 2
    g.frames(37);
    EXPECT_FALSE(svira(11));
    EXPECT_EQ(g.engine().find("Mehurici(Clone)"), nullptr);
    g.frames(2);  // frame 40
    EXPECT_TRUE(svira(11));
    engine::GameObject* m = g.find("Mehurici(Clone)");
    ASSERT_TRUE(m);
    EXPECT_NEAR(m->transform().position().z, -2, 1e-4);
    EXPECT_GT(m->getComponent<engine::ParticleSystem>()->particleCount(), 0);
}

TEST_F(Bath, TheFirstSpongeReleaseOfAWashReportsTheBathAndLaterOnesDoNot) {
    otvori();
    uzmi("Sundjer");
    do_(0, 0);
    g.frames(5);
    EXPECT_FALSE(F::DaLiJeOkupana);
    pusti();
    EXPECT_TRUE(F::DaLiJeOkupana);
    EXPECT_EQ(kod(), 16);  // until the end of the stroke, half a second on
    g.wait(0.6);
    EXPECT_EQ(kod(), 1);
    EXPECT_TRUE(vidi("/KupatiloSoba/SavetTus"));
    EXPECT_FALSE(vidi("/KupatiloSoba/SavetSundjer"));
    EXPECT_TRUE(g.find("Tus")->getComponent<engine::Animation>()->isPlaying("Tus"));

    // The needs raise her a phase on the report, then clear it.
    g.wait(1.5);
    EXPECT_EQ(energija(), 60);
    EXPECT_FALSE(F::DaLiJeOkupana);

    uzmi("Sundjer");
    do_(0, 0.4f);
    g.frames(5);
    pusti();
    EXPECT_FALSE(F::DaLiJeOkupana);
    g.wait(1);
    EXPECT_EQ(energija(), 60);
}

TEST_F(Bath, TheShowerOverANeverScrubbedCatOnlyEndsHerPoseAndReportsNothing) {
    otvori();
    const bool trazila = F::TraziDaSeKupa;
    uzmi("Tus");
    EXPECT_TRUE(svira(6));
    EXPECT_TRUE(vidi("/KupatiloSoba/VodaTus"));
    do_(0.2f, 1.2f);
    g.frames(10);
    EXPECT_EQ(kod(), 16);
    pusti();
    EXPECT_FALSE(svira(6));
    EXPECT_FALSE(vidi("/KupatiloSoba/VodaTus"));
    g.wait(0.6);
    EXPECT_EQ(kod(), 1);
    EXPECT_FALSE(F::DaLiJeOkupana);
    EXPECT_EQ(F::TraziDaSeKupa, trazila);
    EXPECT_TRUE(vidi("/Muve"));
    g.wait(1);
    EXPECT_EQ(energija(), 20);
}

TEST_F(Bath, PuttingTheShowerDownWithFoamLeftKeepsHerAskingForABath) {
    otvori(45);
    uzmi("Sundjer");
    izribaj();
    pusti();
    g.wait(1);
    F::TraziDaSeKupa = false;  // the needs model let go of it as she got cleaner
    uzmi("Tus");
    do_(0.5f, 1.5f);
    g.frames(20);
    pusti();
    ASSERT_GT(pena(), 0);
    EXPECT_TRUE(F::TraziDaSeKupa);
    EXPECT_TRUE(g.find("Tus")->getComponent<engine::Animation>()->isPlaying("Tus"));
    EXPECT_TRUE(kupatilo->koristioSundjer);
    EXPECT_TRUE(vidi("/Muve"));
}

TEST_F(Bath, WaterWashesTheBlobsItHitsAndSplashesOnTheFloor) {
    otvori();
    uzmi("Sundjer");
    izribaj();
    pusti();
    const int pre = pena();
    uzmi("Tus");
    do_(0, 1.9f);
    g.frames(60);
    EXPECT_LT(pena(), pre);
    // Over a spot already rinsed the water runs down to the floor.
    do_(2.0f, 0.3f);
    g.frames(60);
    EXPECT_NE(g.find("Prskanje(Clone)"), nullptr);
    // Leaving in the middle of it takes the blobs still sliding off her too.
    do_(0, 1.2f);
    g.frames(10);
    pusti();
    ASSERT_TRUE(g.tap("DugmeSobaIgra"));
    for (auto& o : g.find("/Macka/MackaCela/Body")->children()) EXPECT_NE(o->name(), "Pena(Clone)");
}

TEST_F(Bath, WhileTheWaterRunsHerOwnContactAreasStepAsideAndTheFoamsCount) {
    otvori();
    uzmi("Sundjer");
    do_(0, 1.0f);
    g.frames(3);
    pusti();
    auto* glava = g.find("GlavaKol")->getComponent<engine::Collider>();
    auto* blob = g.engine().findWithTag("penatag")->getComponent<engine::Collider>();
    EXPECT_TRUE(glava->enabled());
    EXPECT_FALSE(blob->enabled());
    uzmi("Tus");
    EXPECT_FALSE(glava->enabled());
    EXPECT_TRUE(blob->enabled());
    pusti();
    EXPECT_TRUE(glava->enabled());
}

TEST_F(Bath, ACompleteWashMakesHerHappyCleanAndFreeOfFlies) {
    otvori(20);
    ASSERT_TRUE(vidi("/Muve"));
    ASSERT_TRUE(svira(14));
    uzmi("Sundjer");
    izribaj();
    pusti();
    uzmi("Tus");
    isperi();
    ASSERT_EQ(pena(), 0);
    pusti();
    EXPECT_EQ(kod(), 17);
    EXPECT_TRUE(svira(30));
    EXPECT_FALSE(F::TraziDaSeKupa);
    EXPECT_TRUE(F::DaLiJeOkupana);
    EXPECT_FALSE(vidi("/Muve"));
    EXPECT_FALSE(svira(14));
    // The next wash starts afresh: its first sponge release will be reported again.
    EXPECT_FALSE(kupatilo->koristioSundjer);
    EXPECT_FALSE(kupatilo->vecKoristioSundjer);
    // The first phase ended at 60 while she was rinsed; this one runs to the top.
    g.wait(1);
    EXPECT_EQ(energija(), 100);
}

TEST_F(Bath, TheSpongeAndTheShowerGoBackToTheirPlaces) {
    otvori();
    engine::Transform& s = g.find("Sundjer")->transform();
    const engine::Vec3 mir = s.position();
    const engine::Vec3 nagib = s.localEulerAngles();
    uzmi("Sundjer");
    do_(0.4f, 0);
    g.frames(30);
    EXPECT_NE(s.localEulerAngles(), nagib);  // it leans into her while it scrubs
    pusti();
    const float daleko = (s.position() - mir).length();
    g.frames(1);
    // At most 0.05 units a frame.
    EXPECT_NEAR(daleko - (s.position() - mir).length(), 0.05f, 1e-3);
    g.wait(3);
    EXPECT_NEAR((s.position() - mir).length(), 0, 1e-4);
    EXPECT_EQ(s.localEulerAngles(), nagib);

    engine::Transform& t = g.find("Tus")->transform();
    const engine::Vec3 mirTus = t.position();
    uzmi("Tus");
    do_(-1, 1);
    g.frames(30);
    pusti();
    g.wait(4);
    EXPECT_NEAR((t.position() - mirTus).length(), 0, 1e-4);
}

TEST_F(Bath, TheTapRunsUntilSomethingStopsAllSounds) {
    otvori();
    ASSERT_TRUE(g.tap("Slavina"));
    g.frames(1);
    EXPECT_TRUE(svira(19));
    EXPECT_TRUE(vidi("/KupatiloSoba/Slavina/MlazSlavine"));
    g.wait(5);
    EXPECT_TRUE(svira(19));
    zvuci->ZaustaviZvuk();
    g.frames(1);
    EXPECT_FALSE(vidi("/KupatiloSoba/Slavina/MlazSlavine"));
}

}  // namespace
