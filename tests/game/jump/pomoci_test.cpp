// Power-ups, bones and their timings: the rocket and the propeller with their blinks and flags,
// springs and trampolines, a second shield and a second double points, the bone's curve.
#include <cmath>

#include "engine/core/audio_source.h"
#include "game/minigames/jump/platforme.h"
#include "jump_fixture.h"

namespace jump_test {
namespace {

// Checks how long the pickups act on her and how their effects begin and end, all in engine time.
// Setup lets the run go on for 0.3 seconds before calling bezGeneratora. The uzmi helper then
// brings her and a pickup together, and the tests step to chosen moments and read the flags on
// pudla, her vertical speed through vy and her child objects through vidi. ZmajKoske, Mrtav and
// the points are static, so tests restore them or compare differences.
class Pomoci : public JumpFixture, public ::testing::Test {
protected:
    void SetUp() override {
        otvori();
        g.wait(0.3);
        bezGeneratora();
    }
    // Puts a pickup right where she is; she takes it on the next physics step.
    void uzmi(const std::string& holderName) {
        // Sets her place and speed afresh at each call, so a speed read afterwards comes from the
        // pickup and not from earlier movement.
        postavi({0, 400}, {0, -1});
        lozi(holderName, {0, 400});
        g.frames(2);
    }
    bool vidi(const char* ime) { return pudla->gameObject().transform().find(ime)->gameObject().activeSelf(); }
    float vy() { return telo().velocity().y; }
};

TEST_F(Pomoci, TheRocketThrustsFiveSecondsThenLetsHerFallStillFlyingForPointFour) {
    uzmi("RaketeSve");
    ASSERT_TRUE(pudla->RaketaAktivna);
    EXPECT_TRUE(game::Pudla::ZmajKoske);
    EXPECT_TRUE(vidi("Zmaj1"));
    EXPECT_NEAR(vy(), 25, 1e-3);
    EXPECT_TRUE(pudla->Zvuci[2]->isPlaying());
    EXPECT_EQ(koliko("RaketeSve"), 0) << "the pickup is taken";
    g.wait(4.8);
    EXPECT_NEAR(vy(), 25, 1e-3);
    g.wait(0.3);  // 5.1 s
    // Thrust, sound and this flag stop at 5 seconds, while RaketaAktivna stays up until about 5.4.
    // Code that asks whether she is being pushed and code that asks whether she counts as flying
    // need different flags.
    EXPECT_FALSE(game::Pudla::ZmajKoske);
    EXPECT_LT(vy(), 25);
    EXPECT_TRUE(pudla->RaketaAktivna) << "still flying while she blinks";
    EXPECT_FALSE(pudla->Zvuci[2]->isPlaying());
    g.wait(0.4);  // 5.5 s
    EXPECT_FALSE(pudla->RaketaAktivna);
    EXPECT_FALSE(vidi("Zmaj1"));
}

TEST_F(Pomoci, NoMonsterCanTouchHerOnTheRocket) {
    uzmi("RaketeSve");
    // At a speed of 25 she covers about 7.5 units in the 0.3 seconds, so she passes right through
    // the monster 2 units above her.
    lozi("MonsteriSve", {0, polozaj().y + 2});
    g.wait(0.3);
    EXPECT_FALSE(game::Pudla::Mrtav);
}

TEST_F(Pomoci, ThePropellerBlinksFromFourSecondsAndItsFlagOutlastsItByHalfASecond) {
    uzmi("EliseSve");
    ASSERT_TRUE(pudla->ElisaUkljucena);
    EXPECT_NEAR(vy(), 15, 1e-3);
    EXPECT_TRUE(vidi("ElisaGame"));
    const double t0 = g.engine().time().time;
    // Waits until t seconds after the pickup, not for t seconds. Measuring from t0 each time keeps
    // the frame rounding of one wait from adding to the next, which matters with samples only 0.1
    // seconds apart.
    auto u = [&](double t) { g.wait(t - (g.engine().time().time - t0)); };
    u(3.95);
    EXPECT_TRUE(vidi("ElisaGame"));
    u(4.05);
    EXPECT_FALSE(vidi("ElisaGame"));
    u(4.15);
    EXPECT_TRUE(vidi("ElisaGame"));
    u(4.3);
    EXPECT_FALSE(vidi("ElisaGame"));
    u(4.75);
    EXPECT_FALSE(vidi("ElisaGame"));
    u(4.9);
    EXPECT_TRUE(vidi("ElisaGame")) << "the warning ends shown";
    u(5.05);
    EXPECT_FALSE(vidi("ElisaGame"));
    EXPECT_FALSE(game::Pudla::ZmajKoske);
    EXPECT_TRUE(pudla->ElisaUkljucena);
    u(5.55);
    EXPECT_FALSE(pudla->ElisaUkljucena);
}

TEST_F(Pomoci, ARocketOrPropellerIsRefusedWhileTheOtherCarriesHer) {
    uzmi("EliseSve");
    uzmi("RaketeSve");
    EXPECT_FALSE(pudla->RaketaAktivna);
    EXPECT_EQ(koliko("RaketeSve"), 1) << "left where it was";
}

TEST_F(Pomoci, SpringsAndTrampolinesThrowHerHighAndCountAsFlyingAWhile) {
    lozi("HolderObicnePlatforme", {0, 300}, -2);
    // Aims at 300.4 because the spring laid by code -2 sits 0.35 above the platform at 300.
    spusti({0, 300.4f}, 1.3f);
    EXPECT_NEAR(vy(), 21, 0.5f);
    EXPECT_TRUE(pudla->FederAktivan);
    g.wait(1.15);
    EXPECT_FALSE(pudla->FederAktivan);

    lozi("TrampolineSve", {0, 500});
    spusti({0, 500}, 1.2f);
    EXPECT_NEAR(vy(), 30, 0.5f);
    // The trampoline's flag holds at 1.4 seconds and is gone by 1.55, whereas the spring's was
    // already down at 1.15.
    g.wait(1.4);
    EXPECT_TRUE(pudla->OdskocnaAktivna);
    g.wait(0.15);
    EXPECT_FALSE(pudla->OdskocnaAktivna);
}

TEST_F(Pomoci, ASecondShieldRestartsTheFullTime) {
    telo().setGravityScale(0);  // she hangs where she took it
    uzmi("StitoviSve");
    ASSERT_TRUE(pudla->PokupljenStit);
    EXPECT_TRUE(vidi("Stit"));
    EXPECT_TRUE(pudla->Zvuci[5]->isPlaying()) << "the chime of a pickup";
    g.wait(4.0);
    uzmi("StitoviSve");
    g.wait(4.05);  // the second one's blink has begun, where the first would have ended
    EXPECT_TRUE(pudla->PokupljenStit);
    EXPECT_FALSE(vidi("Stit"));
    g.wait(0.1);
    EXPECT_TRUE(vidi("Stit"));
    // Brings the time since the second pickup to about 4.9 seconds, nearly 9 since the first. The
    // next 0.15 passes the 5 second mark of the second one.
    g.wait(0.75);
    EXPECT_TRUE(pudla->PokupljenStit);
    EXPECT_TRUE(vidi("Stit"));
    g.wait(0.15);
    EXPECT_FALSE(pudla->PokupljenStit);
    EXPECT_FALSE(vidi("Stit"));
}

TEST_F(Pomoci, ASecondDoublePointsStillEndsWhenTheFirstWould) {
    telo().setGravityScale(0);
    uzmi("DupliPoeniSve");
    ASSERT_TRUE(pudla->Dupli);
    g.wait(4.0);
    uzmi("DupliPoeniSve");
    // Now about 4.9 seconds after the first pickup but only 0.9 after the second. Had the second
    // restarted the time, the flag would still be up after the next wait.
    g.wait(0.9);
    EXPECT_TRUE(pudla->Dupli);
    g.wait(0.2);  // past 5 s from the first
    EXPECT_FALSE(pudla->Dupli);
    EXPECT_FALSE(vidi("DupliEff"));
}

TEST_F(Pomoci, AMagnetDrawsFarBonesAlongACurveFasterOnTheRocket) {
    telo().setGravityScale(0);
    postavi({0, 16}, {0, 0});
    engine::GameObject* grupa = g.engine().findIncludingInactive("/SveKoske/Grupa1");
    engine::GameObject* k = grupa->children().front().get();
    auto* koska = k->getComponent<game::Koska>();
    // Met by the field well away from her: it flies, and first swings away from her.
    k->transform().setPosition({1.6f, 17.8f, 0});
    g.frames(1);
    pudla->MagnetPokupljen();
    g.frames(1);
    ASSERT_TRUE(g.find("MagnetColl"));
    g.frames(6);
    ASSERT_TRUE(koska->PokupioTeBre);
    EXPECT_GT(k->transform().position().x, 1.6f);
    // The curve advances by 1.3 a second, so seven frames at 60 a second give about 0.15.
    EXPECT_NEAR(koska->BezierTime, 7 * 1.3f / 60, 0.01f);  // since the frame it was met
    // Raised by hand to get the rocket's pace without a rocket: 3.7 a second, or about 0.37 over
    // the next six frames. It is static, so it is lowered again afterwards.
    game::Pudla::ZmajKoske = true;
    const float t = koska->BezierTime;
    g.frames(6);
    EXPECT_NEAR(koska->BezierTime - t, 6 * 3.7f / 60, 0.01f);
    game::Pudla::ZmajKoske = false;
    g.wait(2);
    EXPECT_FALSE(k->activeSelf()) << "it reached her";
}

TEST_F(Pomoci, ABoneMetNearHerIsTakenAtOnceForTwoPoints) {
    engine::GameObject* grupa = g.engine().findIncludingInactive("/SveKoske/Grupa1");
    engine::GameObject* k = grupa->children().front().get();
    const engine::Vec3 p = k->transform().position();
    const float pre = game::Pudla::PoeniBroj;
    // Stands her 0.2 below the bone with no magnet taken. The bone is gone within two frames, with
    // no flight along the curve.
    postavi({p.x, p.y - 0.2f}, {0, 0});
    g.frames(2);
    EXPECT_FALSE(k->activeSelf());
    EXPECT_FLOAT_EQ(game::Pudla::PoeniBroj - pre, 2);
}

}  // namespace
}  // namespace jump_test
