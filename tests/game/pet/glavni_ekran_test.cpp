// The main screen: the buttons laid out for any window shape, the rooms, the bedroom lamp, the
// start-up restore of a sleeping cat, the gifts and the songs room.
#include <gtest/gtest.h>

#include "harness/test_game.h"
#include "printing.h"
#include "engine/core/animation_animator.h"
#include "engine/core/audio_source.h"
#include "engine/store/store.h"
#include "game/frame/shared_flags.h"
#include "game/frame/sound_service.h"
#include "game/needs/kontrola_energija.h"
#include "game/bedroom/spavanje_macke.h"
#include "game/pet/glavni_ekran.h"

namespace {

struct Shape {
    engine::Vec2 screen;
    float first, step;  // x of the first bottom button and the spacing, in world units
};
void PrintTo(const Shape& p, std::ostream* os) { *os << p.screen.x << "x" << p.screen.y; }

class BottomRow : public ::testing::TestWithParam<Shape> {};

TEST_P(BottomRow, SpreadsFiveButtonsOverTheScreenOrItsCentredSquare) {
    harness::TestGameOptions o;
    o.screen = GetParam().screen;
    harness::TestGame g(o);
    g.scene("glavna");
    g.frames(1);
    const char* names[] = {"DugmeSobaIgra", "DugmeDressUp", "DugmeKuhinja", "DugmeKupatilo", "DugmeSpavacaSoba"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(g.find(names[i])->transform().position().x, GetParam().first + GetParam().step * i, 1e-3)
            << names[i];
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

// ---- the main screen's buttons, the bedroom lamp, the start-up restore, the songs ----------

namespace {

using F = game::KontrolaMackeFlags;

struct MainScreen : ::testing::Test {
    harness::TestGame g;
    void SetUp() override {
        g.launch();
        g.wait(0.6);  // past the splash
        // A first launch leaves every need at 35: make her clean (no flies) and content.
        g.store().setInt("EnergijaKupatilo", 80);
        g.engine().findIncludingInactive("Muve")->setActive(false);
        potrebe(50, 80, 80);
    }
    bool zvuk(int i) {
        auto* s = g.find("ZvuciSve")->getComponent<game::ZvuciSve>();
        return s->Zvuci[static_cast<std::size_t>(i)]->isPlaying();
    }
    bool shown(const std::string& name) { return g.engine().findIncludingInactive(name)->activeInHierarchy(); }
    game::glavniEkran& glavni() { return *g.find("Glavni")->getComponent<game::glavniEkran>(); }
    game::SpavanjeMacke& spavanje() { return *g.find("Glavni")->getComponent<game::SpavanjeMacke>(); }
    bool dark() { return g.engine().ambient.r < 0.9f; }
    int pesma() {
        for (int i = 1; i <= 6; ++i)
            if (g.engine()
                    .findIncludingInactive("Pesma" + std::to_string(i))
                    ->getComponent<engine::AudioSource>()
                    ->isPlaying())
                return i;
        return 0;
    }
    int macka() { return g.find("MackaCela")->getComponent<engine::Animator>()->getInteger("MackaAnimacija"); }
    // Sets the needs the cat's mood comes from (the needs model recomputes it every frame).
    void potrebe(float spavanje, float kuhinja, int kupatilo) {
        auto* n = g.find("Dugmici")->getComponent<game::KontrolaEnergija>();
        n->energijaSpavacaSoba = spavanje;
        n->energijaKuhinja = kuhinja;
        n->energijaKupatilo = kupatilo;
        F::GladnaMacka = F::TraziDaSeKupa = false;
        F::DaLiHoceDaSpava = spavanje <= 99;
        g.frames(1);
    }
};

TEST_F(MainScreen, TheColumnsSitAtTheEdgesAndTheReservedPlacesStayHidden) {
    EXPECT_NEAR(g.find("DugmeSettings")->transform().position().x, -2.25f, 1e-3);
    EXPECT_NEAR(g.find("PoljubacDugme")->transform().position().x, 2.25f, 1e-3);
    EXPECT_FALSE(shown("RezervisanoDesno2"));
    EXPECT_FALSE(shown("RezervisanoDesno4"));
    g.tap("DugmeKuhinja");
    EXPECT_FALSE(shown("RezervisanoDesno4"));
    EXPECT_TRUE(shown("PoljubacDugme"));
}

TEST_F(MainScreen, LampOffPutsATiredCatToSleepAndOnWakesHerTooEarly) {
    g.store().setInt("EnergijaSpavacaSoba", 40);
    g.tap("DugmeSpavacaSoba");
    EXPECT_FALSE(dark());
    EXPECT_TRUE(shown("SijalicaUpaljena"));
    g.tap("DugmeSpavanje");
    EXPECT_TRUE(dark());
    EXPECT_TRUE(F::DaliSpava);
    EXPECT_TRUE(shown("SijalicaUgasena"));
    EXPECT_FALSE(shown("SijalicaUpaljena"));
    EXPECT_TRUE(zvuk(12));  // snoring
    EXPECT_TRUE(g.logged("SPAVAM I PALIM REKLAME"));
    EXPECT_FALSE(shown("SpavanjeZZZ"));
    g.wait(2.1);
    EXPECT_TRUE(shown("SpavanjeZZZ"));

    g.store().setInt("EnergijaSpavacaSoba", 60);
    g.tap("DugmeSpavanje");
    EXPECT_FALSE(dark());
    EXPECT_FALSE(F::DaliSpava);
    EXPECT_FALSE(zvuk(12));
    EXPECT_TRUE(zvuk(32));  // groggy: woken before she was rested
    EXPECT_TRUE(zvuk(17));
    EXPECT_FALSE(shown("SpavanjeZZZ"));
    EXPECT_TRUE(g.logged("*******ENERGIJA JE  ***** 60"));
}

struct LampCase {
    const char* name;
    float spavanje, kuhinja;
    int kupatilo;
    bool muve;
    const char* log;
    bool bubble;
};
void PrintTo(const LampCase& p, std::ostream* os) { *os << p.name; }

class LampRefusal : public MainScreen, public ::testing::WithParamInterface<LampCase> {};

TEST_P(LampRefusal, DarkensTheRoomButTheCatStaysAwake) {
    const LampCase& c = GetParam();
    g.tap("DugmeSpavacaSoba");
    potrebe(c.spavanje, c.kuhinja, c.kupatilo);
    if (c.muve) g.engine().findIncludingInactive("Muve")->setActive(true);
    g.tap("DugmeSpavanje");
    EXPECT_TRUE(g.logged(c.log));
    EXPECT_TRUE(dark());
    EXPECT_FALSE(F::DaliSpava);
    EXPECT_TRUE(zvuk(18));
    EXPECT_FALSE(zvuk(12));
    EXPECT_EQ(shown("OblacicGladnaMacka"), c.bubble);
    g.wait(2.1);
    EXPECT_FALSE(shown("OblacicGladnaMacka"));
    EXPECT_FALSE(shown("SpavanjeZZZ"));
}

INSTANTIATE_TEST_SUITE_P(
    Lamp, LampRefusal,
    ::testing::Values(LampCase{"hungry", 40, 5, 80, false, "Ako nece da spava a gladna je", true},
                      LampCase{"dirty", 40, 80, 5, false, "Ako nece da spava a trazi da se kupa", false},
                      LampCase{"notTired", 100, 80, 80, false, "Ako nece da spava a legla da spava", false},
                      // the flies of a dirty cat keep her up even when she is tired
                      LampCase{"flies", 40, 80, 80, true, "Ako nece da spava a legla da spava", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainScreen, StartUpRestoresACatLeftAsleep) {
    g.store().setString("OstavljenDaSpava", "da");
    g.engine().send("Glavni", "EnergijaSpavacaSobaNaPocetku", 40);
    EXPECT_TRUE(shown("SpavanjeRoom"));
    EXPECT_TRUE(shown("Splash"));
    EXPECT_TRUE(F::DaliSpava);
    EXPECT_TRUE(dark());
    EXPECT_TRUE(zvuk(12));
    EXPECT_EQ(glavni().prethodnaSoba, 1);
    g.wait(0.6);
    EXPECT_FALSE(shown("Splash"));
}

TEST_F(MainScreen, StartUpWithARestedCatShowsHerAwakeInTheDarkAndTheLampStretchesHer) {
    g.store().setString("OstavljenDaSpava", "da");
    g.store().setInt("EnergijaSpavacaSoba", 100);
    g.engine().send("Glavni", "EnergijaSpavacaSobaNaPocetku", 100);
    EXPECT_TRUE(shown("SpavanjeRoom"));
    EXPECT_FALSE(F::DaliSpava);
    EXPECT_TRUE(dark());
    EXPECT_FALSE(zvuk(12));
    EXPECT_FALSE(shown("Splash"));
    EXPECT_TRUE(spavanje().vracaSeSaSpavanja);
    g.tap("DugmeSpavanje");
    EXPECT_FALSE(dark());
    EXPECT_TRUE(zvuk(17));
    EXPECT_FALSE(zvuk(32));
    EXPECT_FALSE(spavanje().vracaSeSaSpavanja);  // the stretch is shown once
}

TEST_F(MainScreen, StartUpWithTheCatLeftAwakeShowsThePlayRoom) {
    g.store().setString("OstavljenDaSpava", "ne");
    g.engine().send("Glavni", "EnergijaSpavacaSobaNaPocetku", 30);
    EXPECT_TRUE(shown("SobaIgra"));
    EXPECT_FALSE(shown("SpavanjeRoom"));
    EXPECT_FALSE(dark());
}

TEST_F(MainScreen, LeavingTheBedroomLightsItAndEndsTheNap) {
    g.tap("DugmeSpavacaSoba");
    g.tap("DugmeSpavanje");
    ASSERT_TRUE(F::DaliSpava);
    g.tap("DugmeKuhinja");
    EXPECT_FALSE(F::DaliSpava);
    EXPECT_FALSE(F::USpavacojSobi);
    EXPECT_FALSE(dark());
    EXPECT_FALSE(spavanje().Svetlo);
}

TEST_F(MainScreen, AFullSleepNeedWakesHerButTheRoomStaysDark) {
    g.tap("DugmeSpavacaSoba");
    g.tap("DugmeSpavanje");
    g.wait(2.1);
    g.engine().send("Glavni", "UpaliSvetlo");
    EXPECT_FALSE(shown("SpavanjeZZZ"));
    EXPECT_FALSE(zvuk(12));
    EXPECT_TRUE(dark());
    EXPECT_TRUE(shown("OblacicLampaBudna"));
    EXPECT_TRUE(spavanje().vracaSeSaSpavanja);
}

TEST_F(MainScreen, PotionsCountDownAndNoneLeftOffersAVideo) {
    g.store().deleteKey("kolicinaPotoins");
    g.tap("DugmeSpavacaSoba");
    EXPECT_EQ(g.find("BrojPotionaTekst")->getComponent<engine::TextRenderer>()->text, "1");  // a new game has one
    g.store().setInt("kolicinaPotoins", 2);
    g.tap("DugmePotion");
    EXPECT_EQ(g.store().getInt("kolicinaPotoins"), 1);
    EXPECT_EQ(g.find("BrojPotionaTekst")->getComponent<engine::TextRenderer>()->text, "1");
    EXPECT_TRUE(shown("ZvezdicePotion"));
    EXPECT_TRUE(zvuk(33));
    g.store().setInt("kolicinaPotoins", 0);
    g.tap("DugmePotion");
    EXPECT_TRUE(shown("WatchVideoEkran"));
    EXPECT_EQ(g.store().getInt("kolicinaPotoins"), 0);
    g.tap("WatchVideoCloseDuggme");
    EXPECT_FALSE(shown("WatchVideoEkran"));
}

TEST(Gifts, EachDrawShowsItsGift) {
    EXPECT_EQ(game::glavniEkran::poklonZaBroj(2), 1);
    EXPECT_EQ(game::glavniEkran::poklonZaBroj(1), 0);
    EXPECT_EQ(game::glavniEkran::poklonZaBroj(0), 2);
}

TEST_F(MainScreen, TheGiftBoxHintsOnceAndOpensIntoOneGift) {
    g.tap("PoklonDugme");
    EXPECT_TRUE(shown("PoklonKutija"));
    EXPECT_TRUE(zvuk(3));
    EXPECT_EQ(g.store().getString("poklontut"), "sad");
    g.wait(1.1);
    EXPECT_TRUE(shown("RukaPoklon"));
    g.tap("PoklonceCol");
    EXPECT_FALSE(shown("PoklonKutija"));
    EXPECT_FALSE(shown("RukaPoklon"));
    const int gifts = shown("Poklon0") + shown("Poklon1") + shown("Poklon2");
    EXPECT_EQ(gifts, 1);
    // the second time there is no hint
    g.tap("PoklonDugme");
    g.wait(1.1);
    EXPECT_FALSE(shown("RukaPoklon"));
}

TEST_F(MainScreen, AnUnwillingCatGetsNoKissAndNoGiftBox) {
    potrebe(5, 80, 80);  // too sleepy to play
    ASSERT_FALSE(F::DaliHoceDaSeIgra);
    g.tap("PoljubacDugme");
    g.tap("PoklonDugme");
    g.wait(1.0);
    EXPECT_FALSE(shown("Poljubac"));
    EXPECT_FALSE(shown("PoklonKutija"));
    potrebe(50, 80, 80);
    g.tap("PoljubacDugme");
    g.wait(0.6);
    EXPECT_TRUE(shown("Poljubac"));
    g.wait(2.0);
    EXPECT_FALSE(shown("Poljubac"));
}

TEST_F(MainScreen, TheChestOffersTheVideoTheFirstTime) {
    g.engine().findIncludingInactive("KovcegDuggme")->setActive(true);  // shown once a video is ready
    g.tap("KovcegDuggme");
    EXPECT_TRUE(shown("WatchVideoEkran"));
    EXPECT_EQ(g.store().getString("PrviPutWatchVideoDijalog"), "sss");
}

TEST_F(MainScreen, SongSixIsFollowedBySongOneAndTheSameSongOnlyDances) {
    g.tap("PlayMusicDugme");
    g.wait(0.5);
    EXPECT_TRUE(shown("PesmeSoba"));
    EXPECT_FALSE(shown("DugmeSobaIgra"));  // the bottom row makes way for the songs
    EXPECT_TRUE(F::MuzickaSoba);
    EXPECT_EQ(pesma(), 2);
    g.tap("DugggmePesmaAktivna");
    g.wait(0.3);
    EXPECT_TRUE(shown("DugmePesma6"));
    g.tap("DugmePesma6");
    EXPECT_EQ(pesma(), 6);
    EXPECT_EQ(g.find("ImePesme")->getComponent<engine::TextRenderer>()->text, "至臻乐观主义");
    g.wait(0.3);
    EXPECT_FALSE(shown("DugmePesma6"));  // choosing a song folds the menu
    const int ples = macka();
    const auto id = g.find("Pesma6")->getComponent<engine::AudioSource>()->playId();
    g.tap("DugggmePesmaAktivna");
    g.wait(0.3);
    g.tap("DugmePesma6");
    EXPECT_EQ(g.find("Pesma6")->getComponent<engine::AudioSource>()->playId(), id);
    EXPECT_NE(macka(), ples);
    EXPECT_TRUE(macka() == 100 || macka() == 101);
    const double length = g.find("Pesma6")->getComponent<engine::AudioSource>()->clipLength();
    g.wait(length + 0.6);
    EXPECT_EQ(pesma(), 1);
    EXPECT_EQ(g.find("ImePesme")->getComponent<engine::TextRenderer>()->text, "灿阳叠奏");

    g.back();
    ASSERT_FALSE(g.engine().quitRequested());
    EXPECT_TRUE(shown("SobaIgra"));
    EXPECT_EQ(pesma(), 0);  // leaving the room silences the song
    EXPECT_FALSE(F::MuzickaSoba);
    EXPECT_EQ(macka(), 1);
}

TEST_F(MainScreen, TheSongsAndThePianoWaitForAWillingCat) {
    potrebe(5, 80, 80);
    g.tap("PlayMusicDugme");
    g.tap("DugmeKlavirSoba");
    g.wait(0.5);
    EXPECT_TRUE(shown("SobaIgra"));
    potrebe(50, 80, 80);
    g.tap("DugmeKlavirSoba");
    g.wait(0.5);
    EXPECT_TRUE(shown("KlavirSoba"));
    g.engine().send("Glavni", "UkljuciPrethodnu");
    EXPECT_TRUE(shown("SobaIgra"));
}

TEST_F(MainScreen, SettingsOpenAsAPanelAndTheBackKeyClosesThem) {
    g.tap("DugmeSettings");
    EXPECT_TRUE(shown("SettingsGlavniEkran"));
    EXPECT_TRUE(F::AktivanSettingsEkran);
    g.tap("DuugmmeClose");
    EXPECT_FALSE(shown("SettingsGlavniEkran"));
    EXPECT_FALSE(F::AktivanSettingsEkran);
    EXPECT_TRUE(shown("SobaIgra"));
    // the back key closes the settings and leaves the game running; a second one quits
    g.tap("DugmeSettings");
    g.back();
    g.frames(1);  // the panel goes once the frame of the key is over
    ASSERT_FALSE(g.engine().quitRequested());
    EXPECT_FALSE(shown("SettingsGlavniEkran"));
    g.back();
    EXPECT_TRUE(g.engine().quitRequested());
}

// ---- ways out of a room or a panel, and what is behind a panel ----------------------------

TEST_F(MainScreen, SettingsCloseBackToTheRoomThePlayerCameFrom) {
    // From the kitchen, by the close button and by the back key.
    g.tap("DugmeKuhinja");
    g.tap("DugmeSettings");
    g.engine().log().mark();
    g.tap("DuugmmeClose");
    EXPECT_TRUE(g.logged("DuugmmeClose 3"));
    EXPECT_FALSE(shown("SettingsGlavniEkran"));
    EXPECT_TRUE(shown("KuhinjaSoba"));
    g.tap("DugmeSettings");
    g.back();
    g.frames(1);
    ASSERT_FALSE(g.engine().quitRequested());
    EXPECT_FALSE(shown("SettingsGlavniEkran"));
    EXPECT_TRUE(shown("KuhinjaSoba"));
    // From the songs room, opened from the kitchen: back to the kitchen, and the songs end.
    g.tap("PlayMusicDugme");
    g.wait(0.5);
    ASSERT_TRUE(F::MuzickaSoba);
    ASSERT_NE(pesma(), 0);
    g.tap("DugmeSettings");
    g.tap("DuugmmeClose");
    g.frames(1);
    EXPECT_FALSE(shown("SettingsGlavniEkran"));
    EXPECT_TRUE(shown("KuhinjaSoba"));
    EXPECT_FALSE(F::MuzickaSoba);
    EXPECT_EQ(pesma(), 0);
}

TEST_F(MainScreen, APanelDimsTheRoomsAndTakesTheTouchesThatMissIt) {
    EXPECT_FALSE(shown("Zavesa"));
    g.tap("DugmeSettings");
    EXPECT_TRUE(shown("Zavesa"));
    g.tap("DugmeKuhinja");  // a room button behind the panel
    g.tap("PlayMusicDugme");
    g.wait(0.5);
    EXPECT_TRUE(shown("SobaIgra"));
    EXPECT_FALSE(shown("KuhinjaSoba"));
    EXPECT_FALSE(F::MuzickaSoba);
    EXPECT_TRUE(shown("SettingsGlavniEkran"));
    g.tap("DuugmmeClose");
    g.frames(1);
    EXPECT_FALSE(shown("Zavesa"));
    g.tap("DugmeKuhinja");
    EXPECT_TRUE(shown("KuhinjaSoba"));
}

TEST_F(MainScreen, LeavingTheSongsRoomByThePianoEndsTheSongsAndTheDance) {
    g.tap("PlayMusicDugme");
    g.wait(0.5);
    ASSERT_TRUE(F::MuzickaSoba);
    g.tap("DugmeKlavirSoba");
    g.wait(0.5);
    ASSERT_TRUE(shown("KlavirSoba"));
    g.tap("DugmeBackSviranje");
    g.wait(0.5);
    for (int s = 0; s < 60; ++s) {
        g.wait(1);
        ASSERT_NE(macka(), 100) << "dancing " << s << " s after the songs room was left";
        ASSERT_NE(macka(), 101) << "dancing " << s << " s after the songs room was left";
        ASSERT_EQ(pesma(), 0);
    }
}

TEST_F(MainScreen, ALampSwitchedOffAndTheBedroomLeftAtOnceLeavesNoSleepBehind) {
    g.store().setInt("EnergijaSpavacaSoba", 40);
    potrebe(40, 80, 80);
    g.tap("DugmeSpavacaSoba");
    g.tap("DugmeSpavanje");
    ASSERT_TRUE(F::DaliSpava);
    g.wait(0.3);
    g.tap("DugmeKuhinja");
    g.wait(0.3);
    g.tap("DugmeSpavacaSoba");
    for (int i = 0; i < 5; ++i) {
        g.wait(1);
        EXPECT_FALSE(dark());
        EXPECT_FALSE(F::DaliSpava);
        EXPECT_FALSE(shown("SpavanjeZZZ")) << i + 1 << " s after coming back";
        EXPECT_NE(macka(), 42);
        EXPECT_NE(macka(), 7);
    }
}

}  // namespace

// The mini-games hint sits by the mini-games button on every shape of window.
namespace {

class GamesHint : public ::testing::TestWithParam<engine::Vec2> {};

TEST_P(GamesHint, PointsAtTheMiniGamesButton) {
    harness::TestGameOptions o;
    o.screen = GetParam();
    harness::TestGame g(o);
    g.launch();
    g.wait(1);
    g.engine().send("Glavni", "HoceDaIgraMiniIgrice");
    g.frames(2);
    const engine::Vec3 dugme = g.find("MoreGamesDugme")->transform().position();
    const engine::Vec3 ruka = g.find("Ruka")->transform().position();
    const engine::Vec3 oblak = g.find("OblacicIgrice")->transform().position();
    // The hand is just right of the button, on its row; the bubble above and to its right.
    EXPECT_NEAR(ruka.y, dugme.y, 0.5);
    EXPECT_GT(ruka.x, dugme.x);
    EXPECT_LT(ruka.x - dugme.x, 1.2);
    EXPECT_GT(oblak.y, dugme.y);
    // The songs button below is not the one pointed at.
    const engine::Vec3 pesme = g.find("PlayMusicDugme")->transform().position();
    EXPECT_LT(std::abs(ruka.y - dugme.y), std::abs(ruka.y - pesme.y));
}

std::string shapeName(const ::testing::TestParamInfo<engine::Vec2>& i) {
    return std::to_string(static_cast<int>(i.param.x)) + "x" + std::to_string(static_cast<int>(i.param.y));
}

INSTANTIATE_TEST_SUITE_P(Shapes, GamesHint,
                         ::testing::Values(engine::Vec2{540, 960}, engine::Vec2{768, 1024}, engine::Vec2{960, 540}),
                         shapeName);

}  // namespace
