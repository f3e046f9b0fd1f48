// The level generator: the tutorial and the opening rows, the draw tables by height, the flying
// sections, the pickup placer's codes and chances, the switches' shared state, and holders that
// take back what leaves the screen and lend a busy object when they run out.
#include <cmath>
#include <set>

#include "engine/core/animation.h"
#include "game/minigames/jump/platforme.h"
#include "jump_fixture.h"

namespace jump_test {
namespace {

// Drives the jump scene through the shared fixture and checks what the level generator and its
// holders lay down. Setup opens the scene, calls bezGeneratora and fetches the pickup placer, so
// the tests decide when something is laid. They ask for a whole section with zahtev, lay one
// object with lozi, call the placer or message a holder, then read the result back through koliko
// and uUpotrebi. Calls to isprazni between draws keep earlier objects out of the counts. The
// switch state is static, so the test that uses it resets it first.
class Generator : public JumpFixture, public ::testing::Test {
protected:
    void SetUp() override {
        otvori();
        bezGeneratora();
        placer = g.find("PomociIMonsteriSve")->getComponent<game::GenerishiPomociIMonstere>();
    }
    game::GenerishiPomociIMonstere* placer = nullptr;
};

TEST_F(Generator, TheFirstPlayShowsTheTutorialAndTheSecondLaysTheOpeningRows) {
    // Without this key the next load counts as a first play. That load writes the key itself,
    // which is why the second load further down gets platforms instead of the tutorial.
    g.store().deleteKey("Tutorijal");
    g.scene("jump");
    g.frames(1);
    EXPECT_TRUE(g.find("Tutorijal"));
    EXPECT_TRUE(g.store().hasKey("Tutorijal"));
    EXPECT_EQ(koliko("HolderObicnePlatforme"), 0);

    g.scene("jump");
    g.frames(1);
    EXPECT_FALSE(g.find("Tutorijal"));
    const auto rows = uUpotrebi("HolderObicnePlatforme");
    ASSERT_EQ(rows.size(), 48u);
    // Heights are kept as whole tenths so that float noise cannot split one row into two. The 48
    // platforms fall on 24 heights from -4.2 to 14.2, which is 23 steps over 18.4 units, or 0.8 on
    // average.
    std::set<int> visine;
    for (const auto& p : rows) {
        visine.insert(static_cast<int>(std::lround(p.y * 10)));
        EXPECT_GE(p.y, -4.21f);
        EXPECT_LE(p.y, 14.21f);
    }
    EXPECT_EQ(visine.size(), 24u);
    EXPECT_EQ(*visine.begin(), -42);
    EXPECT_EQ(*visine.rbegin(), 142);
    EXPECT_EQ(pomoci(), 0) << "item code 1 lays nothing on the opening rows";
}

TEST_F(Generator, BelowSeventyFiveEverySectionIsOrdinary) {
    for (int i = 0; i < 60; ++i) {
        isprazni();
        // Gives the heights 0, 5, up to 70, each drawn four times in the 60 rounds, so the highest
        // stays just under the limit of 75.
        const float h = static_cast<float>(i % 15) * 5;
        EXPECT_EQ(zahtev(h), "GenerishiGusteObicne") << h;
        EXPECT_EQ(kontrola->PrethodnaPlatforma, 0);
    }
}

TEST_F(Generator, HigherUpTheOtherKindsComeInAndAt560TheSlidingBSectionIsForced) {
    std::set<std::string> vidjeno;
    // The 300 draws cover 600 to 1360 in steps of 40, fifteen at each height. The kinds come from
    // a random draw, so the test needs this many rounds to expect each listed section at least
    // once.
    for (int i = 0; i < 300; ++i) {
        isprazni();
        // A FederSkela left at 1 by an earlier section would turn the next request into the second
        // half of the spring stair, and the draw under test would not happen.
        kontrola->FederSkela = 0;
        vidjeno.insert(zahtev(600 + static_cast<float>(i % 20) * 40));
    }
    for (const char* s : {"GenerishiPrekidaciRandom", "GenerishiGoreDoleRandom", "GenLevoDesno2", "GenerisiLazneSpec21",
                          "GenerishiHardObicne", "ObicneSrce"})
        EXPECT_TRUE(vidjeno.count(s)) << s << " among " << ::testing::PrintToString(vidjeno);
    for (int i = 0; i < 20; ++i) {
        isprazni();
        kontrola->FederSkela = 0;
        const std::string s = zahtev(560);
        EXPECT_TRUE(s == "GenLevoDesno2" || s == "GenLevoDesno2SaLazne") << s;
        EXPECT_EQ(kontrola->prethodnaPrethodna, 13);
        EXPECT_EQ(koliko("HolderLevoDesno2Platforme"), 3);
    }
}

TEST_F(Generator, AFlyingOrRevivingCatGetsOnlyTheThreePlainFlyingPlatforms) {
    // Pointers to the flags let the same checks run with one flag raised at a time. Each is
    // lowered again after its three heights, so a pass cannot be owed to the flag before it.
    bool* zastave[] = {&pudla->ElisaUkljucena, &pudla->RaketaAktivna, &pudla->FederAktivan, &pudla->OdskocnaAktivna,
                       &pudla->Ozivljavanje};
    for (bool* z : zastave) {
        *z = true;
        for (float h : {20.0f, 300.0f, 900.0f}) {
            isprazni();
            EXPECT_EQ(zahtev(h), "GenerishiObicneDokLeti");
            const auto p = uUpotrebi("HolderObicnePlatforme");
            ASSERT_EQ(p.size(), 3u);
            // The platforms are laid well ahead of the requested height: a request at 20 puts the
            // first at 35 and the third at 38.
            EXPECT_FLOAT_EQ(p[0].y, h + 15);
            EXPECT_FLOAT_EQ(p[2].y, h + 18);
            EXPECT_EQ(pomoci(), 0);
        }
        *z = false;
    }
}

TEST_F(Generator, ItemCodesOneAndTwentyOneNeverPlaceAPickup) {
    // Covers heights from 0 to 1995 for both codes, 800 calls in total. Nothing is cleared in
    // between, so a stray pickup from any round would still be there for the single count at the
    // end.
    for (int i = 0; i < 400; ++i)
        for (int kod : {1, 21}) placer->zaKod(kod, {0, static_cast<float>(i * 5), 0});
    EXPECT_EQ(pomoci(), 0);
}

TEST_F(Generator, TheSpringStairsSpringIsAlwaysThere) {
    for (float y : {10.0f, 450.0f, 1600.0f}) {
        isprazni();
        // The last argument is the item code, and -2 asks for a spring. It sits 0.35 above its
        // platform at the same x, so a platform at 10 gets its spring at 10.35.
        lozi("HolderObicnePlatforme", {-2.3f, y}, -2);
        const auto f = uUpotrebi("FederiSve");
        ASSERT_EQ(f.size(), 1u) << y;
        EXPECT_NEAR(f[0].y, y + 0.35f, 1e-4);
        EXPECT_NEAR(f[0].x, -2.3f, 1e-4);
    }
    // The stair as the generator lays it: a spring now, two platforms high above next time.
    isprazni();
    // A value of 1 marks a stair whose second half is still owed. The next request has to deliver
    // that half whatever the height, and set the value back to 0 so that it comes once.
    kontrola->FederSkela = 1;
    EXPECT_EQ(zahtev(400), "GenerisiLazneSpec22");
    EXPECT_EQ(kontrola->FederSkela, 0);
}

TEST_F(Generator, AShieldOnCodeTwentyNineIsCertainLowAndOneInFourAt1200) {
    // Places code 29 at height y, puta times over, and returns how many shields appeared. The
    // holder is emptied after each try, otherwise a shield would be counted again in the following
    // rounds.
    auto stitovi = [&](float y, int puta) {
        int n = 0;
        for (int i = 0; i < puta; ++i) {
            placer->zaKod(29, {0, y, 0});
            n += koliko("StitoviSve");
            isprazni();
        }
        return n;
    };
    EXPECT_EQ(stitovi(50, 100), 100);
    const int visoko = stitovi(1200, 800);  // 25 in 80: about 250
    // With 800 tries at 25 in 80 the standard deviation is about 13, so limits 55 either side of
    // 250 leave a little over four deviations. Fewer tries or tighter limits would make the test
    // fail by chance now and then.
    EXPECT_GT(visoko, 195);
    EXPECT_LT(visoko, 305);
}

TEST_F(Generator, LandingOnSwitchesCyclesThemAndTheMirroredOnesGoTheOtherWay) {
    // The state is static and shared by the switches, so a value left by an earlier run would
    // shift every position and the expected sequence below.
    game::HolderPrekidaciPlatforme::StanjePrekidaci = 0;
    holder<game::HolderPrekidaciPlatforme>("HolderPrekidaciPlatforme")->naGore = true;
    engine::GameObject* obican = nullptr;
    engine::GameObject* kontra = nullptr;
    engine::GameObject* pod = nullptr;  // the one she lands on, below the two watched
    // Takes the first mirrored platform and the first two ordinary ones. The order of the branches
    // matters: the second ordinary one reaches pod because obican is already filled.
    for (const auto& c : holder("HolderPrekidaciPlatforme")->gameObject().children()) {
        auto* p = c->getComponent<game::PrekidacPlatforma>();
        if (p->Kontra && !kontra) kontra = c.get();
        else if (!p->Kontra && !obican) obican = c.get();
        else if (!p->Kontra && !pod) pod = c.get();
    }
    ASSERT_TRUE(obican && kontra && pod);
    for (auto [o, y] : {std::pair{obican, 340.0f}, {kontra, 345.0f}, {pod, 300.0f}}) {
        o->transform().setPosition({0, y, 0});
        o->setActive(true);
    }
    // Gives the platforms time to slide from x 0 to their places. In state 0 the ordinary ones
    // rest at -1.8 and the mirrored ones at 1.8, which is why the landing below reads the x of pod
    // afresh.
    g.frames(30);
    auto x = [](engine::GameObject* o) { return o->transform().position().x; };
    EXPECT_NEAR(x(obican), -1.8f, 1e-3);
    EXPECT_NEAR(x(kontra), 1.8f, 1e-3);

    // The first by a real landing, then by the same message the landing sends.
    spusti({x(pod), 300});
    // The first entry is the state after the landing, and the four messages add the rest. The
    // sequence 1, 2, 1, 0, 1 shows that the state turns back at either end instead of wrapping
    // from 2 to 0.
    std::vector<int> stanja{game::HolderPrekidaciPlatforme::StanjePrekidaci};
    for (int i = 0; i < 4; ++i) {
        obican->sendMessage("PromeniStanje");
        stanja.push_back(game::HolderPrekidaciPlatforme::StanjePrekidaci);
    }
    EXPECT_EQ(stanja, (std::vector<int>{1, 2, 1, 0, 1}));
    g.frames(30);
    const float pozicije[3] = {-1.8f, 0, 1.8f};
    EXPECT_NEAR(x(obican), pozicije[1], 1e-3);
    // A mirrored platform uses place 2 minus the state. In state 1 both kinds therefore meet in
    // the middle at 0, and in state 2 they stand at 1.8 and -1.8.
    EXPECT_NEAR(x(kontra), pozicije[2 - 1], 1e-3);
    obican->sendMessage("PromeniStanje");  // to 2
    EXPECT_EQ(game::HolderPrekidaciPlatforme::StanjePrekidaci, 2);
    g.frames(30);
    EXPECT_NEAR(x(obican), 1.8f, 1e-3);
    EXPECT_NEAR(x(kontra), -1.8f, 1e-3);
}

TEST_F(Generator, APlatformScrolledOffTheBottomComesBackForALaterSection) {
    isprazni();
    engine::GameObject* p = lozi("HolderObicnePlatforme", {0, 3});
    ASSERT_TRUE(p);
    g.frames(2);
    postavi({0, 30}, {0, 0});  // the camera rises with her; the platform drops out of sight
    g.frames(3);
    EXPECT_FALSE(p->activeSelf());
    // Getting the same pointer back shows that the holder reuses the object once it has been
    // switched off.
    EXPECT_EQ(lozi("HolderObicnePlatforme", {1, 45}), p);
    EXPECT_TRUE(p->activeSelf());
}

TEST_F(Generator, ABPlatformLaidAgainMovesFasterEachTime) {
    isprazni();
    engine::GameObject* b = lozi("HolderLevoDesno2Platforme", {0, 50});
    auto* a = b->getComponent<engine::Animation>();
    float pre = a->speed();
    // The first laying has already added its step to the speed. Each later laying adds between
    // 0.02 and 0.04, with 0.0001 allowed for rounding, so the five rounds below raise it by 0.1 to
    // 0.2.
    EXPECT_GT(pre, 1.019f);
    for (int i = 0; i < 5; ++i) {
        // Switching it off frees it, so the holder hands out this same platform and the speeds
        // compared belong to one object.
        b->setActive(false);
        EXPECT_EQ(lozi("HolderLevoDesno2Platforme", {0, 50}), b);
        EXPECT_GE(a->speed() - pre, 0.0199f);
        EXPECT_LE(a->speed() - pre, 0.0401f);
        pre = a->speed();
    }
}

TEST_F(Generator, AFullHolderLendsAnObjectStillInUse) {
    isprazni();
    game::JumpHolder* obicne = holder("HolderObicnePlatforme");
    const int n = obicne->velicina();
    // Laying as many as velicina reports leaves no free object, so the next request has to take
    // one that is in use.
    for (int i = 0; i < n; ++i) lozi("HolderObicnePlatforme", {0, 100 + static_cast<float>(i)});
    // Which object is lent depends on the holder: the plain platforms give up their last child,
    // while the HolderGoreDolePlatforme below gives up its first.
    engine::GameObject* poslednja = obicne->gameObject().children().back().get();
    EXPECT_EQ(lozi("HolderObicnePlatforme", {1, 500}), poslednja);
    EXPECT_NEAR(poslednja->transform().position().y, 500, 1e-3);

    game::JumpHolder* gd = holder("HolderGoreDolePlatforme");
    for (int i = 0; i < gd->velicina(); ++i) lozi("HolderGoreDolePlatforme", {0, 200 + static_cast<float>(i)});
    engine::GameObject* najniza = gd->gameObject().children().front().get();
    EXPECT_EQ(lozi("HolderGoreDolePlatforme", {0, 600}), najniza);
    EXPECT_TRUE(g.logged("je pun"));
}

}  // namespace
}  // namespace jump_test

namespace jump_test {
namespace {

TEST_F(Generator, AHolderTakesAPlaceByMessageAndSaysSoWhenTheTextIsNotOne) {
    isprazni();
    // The text holds x and y separated by a space, with an optional third number for the item
    // code. The second message below uses -2 and gets a spring along with its platform.
    g.engine().send("MonsteriSve", "NamestiNaPoziciji", std::string("1.5 40"));
    const auto m = uUpotrebi("MonsteriSve");
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NEAR(m[0].x, 1.5f, 1e-4);
    EXPECT_NEAR(m[0].y, 40, 1e-4);
    g.engine().send("HolderObicnePlatforme", "NamestiNaPoziciji", std::string("0 60 -2"));
    EXPECT_EQ(koliko("FederiSve"), 1) << "with its item code";
    // Text that does not parse must change nothing: the monster from the first message is still
    // the one in use, and the log says what form was expected.
    g.engine().send("MonsteriSve", "NamestiNaPoziciji", std::string("high up"));
    EXPECT_EQ(koliko("MonsteriSve"), 1);
    EXPECT_TRUE(g.logged("is not \"x y\""));
}

}  // namespace
}  // namespace jump_test
