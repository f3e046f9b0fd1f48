// The five needs on the real main scene: time away, care while the game runs, and leaving.
#include <gtest/gtest.h>

#include <climits>

#include "engine/store/store.h"
#include "game/frame/shared_flags.h"
#include "game/frame/store_keys.h"
#include "game/needs/kontrola_energija.h"
#include "harness/test_game.h"
#include "platform/local_notifications.h"
#include "platform/local_time.h"

namespace {

using F = game::KontrolaMackeFlags;
// Runs the five needs on the real main scene with a clock the tests control. The usual path is to
// write a save stamped with the present, move the clock, open the scene, and read back what the
// needs component stored. Care is simulated by setting the shared flags that other parts of the
// game would set, then running frames until the component clears them. Clock values are in
// microseconds, so a minute is 60 million.
constexpr int64_t kMinute = 60'000'000;

// The order of the fields matters: the tests fill it with bare lists such as {80, 80, 80, 5, 80},
// where the fourth number is food.
struct Levels {
    int sleep, play, style, food, clean;
};

// The component pointer is null until the scene is opened and is looked up again at each opening,
// so it belongs to the scene opened last.
class Needs : public ::testing::Test {
protected:
    // Saves the levels as a game left `minutesAgo` would have, then opens the main scene.
    void leftAgo(Levels l, int minutesAgo, const char* asleep = "ne") {
        // The order makes the absence: the stamps get the present time, the clock then moves on,
        // and the scene sees the difference when it opens.
        saved(l, asleep);
        g.clock().advance(minutesAgo * kMinute);
        open();
    }
    // "da" means she was left asleep and "ne" awake. All five stamps get the same time, so a test
    // that wants one to differ overwrites it afterwards.
    void saved(Levels l, const char* asleep = "ne") {
        engine::Store& s = g.store();
        s.setInt("EnergijaSpavacaSoba", l.sleep);
        s.setInt("EnergijaSobaIgra", l.play);
        s.setInt("EnergijaSobaDress", l.style);
        s.setInt("EnergijaKuhinja", l.food);
        s.setInt("EnergijaKupatilo", l.clean);
        s.setString("OstavljenDaSpava", asleep);
        for (const char* k : {"StaroVremeSpavacaSoba", "StaroVremeSobaIgra", "StaroVremeSobaDress", "StaroVremeKuhinja",
                              "StaroVremeKupatilo"})
            game::upisiVreme(s, k, g.clock().now());
    }
    // A failed ASSERT returns from this helper alone; the test that called it goes on.
    void open() {
        g.scene("glavna");
        g.frames(1);
        needs = g.find("Dugmici")->getComponent<game::KontrolaEnergija>();
        ASSERT_NE(needs, nullptr);
    }
    // Reads the store and not the component, so it shows whole points and what the next launch
    // would find.
    Levels stored() {
        engine::Store& s = g.store();
        return {s.getInt("EnergijaSpavacaSoba"), s.getInt("EnergijaSobaIgra"), s.getInt("EnergijaSobaDress"),
                s.getInt("EnergijaKuhinja"), s.getInt("EnergijaKupatilo")};
    }
    // Runs frames until the condition holds (at most `seconds`).
    void until(const std::function<bool()>& done, double seconds = 30) {
        // Counts 60 frames to a second, so the default 30 seconds is 1800 frames. Running out of
        // time is not reported here; callers check the outcome themselves.
        for (int i = 0; i < seconds * 60 && !done(); ++i) g.frames(1);
    }
    harness::TestGame g;
    game::KontrolaEnergija* needs = nullptr;
};

// Separate EXPECTs, so one run shows every need that is off.
void expectLevels(Levels have, Levels want) {
    EXPECT_EQ(have.sleep, want.sleep);
    EXPECT_EQ(have.play, want.play);
    EXPECT_EQ(have.style, want.style);
    EXPECT_EQ(have.food, want.food);
    EXPECT_EQ(have.clean, want.clean);
}

TEST_F(Needs, FourteenMinutesAwayEachNeedFallsAtItsOwnRate) {
    leftAgo({50, 50, 50, 50, 50}, 14);
    // sleep 14/5 = 2, play 14/4 = 3, style 14/10 = 1, food 14/2 = 7, cleanliness 14/5 = 2
    expectLevels(stored(), {48, 47, 49, 43, 48});
    EXPECT_EQ(g.find("/DugmiciDole/DugmeKuhinja/Procenat")->getComponent<engine::TextRenderer>()->text, "43%");
    // Food at 43 and cleanliness at 48 are both under 50, where she starts to ask.
    EXPECT_TRUE(F::GladnaMacka);
    EXPECT_TRUE(F::TraziDaSeKupa);
    // 71.5 / 15 is 4.77, cut to 4.
    EXPECT_EQ(F::kolikoDaJede, 4);  // every frame outside the kitchen: (114.5 - 43) / 15
}

TEST_F(Needs, HalfAnHourAsleepRestsHerFully) {
    leftAgo({50, 80, 80, 80, 80}, 30, "da");
    // Half an hour asleep has to be worth at least the missing 50 points; whatever is beyond that
    // is cut at 100.
    EXPECT_EQ(stored().sleep, 100);
    EXPECT_FALSE(F::DaLiHoceDaSpava);
    EXPECT_FALSE(F::SpavaJojSe);
}

TEST_F(Needs, AMissingStampOrAClockSetBackCountsAsNoTimePassed) {
    saved({50, 50, 50, 50, 50});
    // Two kinds of bad time in one save: this stamp cannot be parsed, while the other four end up
    // two hours in the future once the clock goes back.
    g.store().setString("StaroVremeSobaIgra", "not a number");
    g.clock().advance(-120 * kMinute);  // and the clock went back two hours
    open();
    expectLevels(stored(), {50, 50, 50, 50, 50});
    EXPECT_TRUE(g.logged("StaroVremeSobaIgra"));
}

// A meal adds 11 points, up to 100: 20 becomes 31, still under 50 and so still hungry; 50 becomes
// 61; 95 would be 106 and stops at 100.
struct Bite {
    int from, to;
    bool hungry;
};
// GoogleTest finds this by the argument's namespace and uses it to describe the case in its
// output.
void PrintTo(const Bite& p, std::ostream* os) { *os << p.from << " to " << p.to; }

// Needs is already a Test, so the parameter comes from the plain interface; TestWithParam would
// bring in a second Test base.
class Bites : public Needs, public ::testing::WithParamInterface<Bite> {};

TEST_P(Bites, LiftTheFoodNeedToTheNextStep) {
    // No minutes away, so the food need starts at exactly the case's level.
    leftAgo({80, 80, 80, GetParam().from, 80}, 0);
    F::Kuhinja = true;
    F::PojeoHranu = true;
    until([] { return !F::PojeoHranu; }, 10);
    EXPECT_FALSE(F::PojeoHranu);
    EXPECT_EQ(stored().food, GetParam().to);
    EXPECT_EQ(F::GladnaMacka, GetParam().hungry);
}

INSTANTIATE_TEST_SUITE_P(Kitchen, Bites,
                         ::testing::Values(Bite{20, 31, true}, Bite{50, 61, false}, Bite{95, 100, false}));

TEST_F(Needs, ABathFromTwentyEndsItsPhasesAtSixtyAndAHundred) {
    leftAgo({80, 80, 80, 80, 20}, 0);
    F::DaLiJeUKupatilo = true;
    // Sent once, before the first phase; the second phase starts from the flag alone.
    g.engine().send("Dugmici", "IzracnajEnergijuKupatila");
    // Raising the flag starts a phase and the component lowers it when the phase is done. From 20
    // each phase is worth 40 points: 20 to 60, then 60 to 100.
    F::DaLiJeOkupana = true;
    until([] { return !F::DaLiJeOkupana; });
    EXPECT_EQ(stored().clean, 60);
    EXPECT_FALSE(F::TraziDaSeKupa);
    F::DaLiJeOkupana = true;
    until([] { return !F::DaLiJeOkupana; });
    EXPECT_EQ(stored().clean, 100);
}

TEST_F(Needs, APotionGlidesTheSleepNeedToExactlyAHundred) {
    leftAgo({30, 80, 80, 80, 80}, 0);
    g.engine().send("Dugmici", "PopioPotionSpavacaSoba");
    EXPECT_TRUE(g.logged("Nova Energija SPavaca soba je 30"));
    g.wait(1.0);
    EXPECT_GT(needs->energijaSpavacaSoba, 50);  // it rises smoothly, not at once
    EXPECT_LT(needs->energijaSpavacaSoba, 100);
    until([&] { return !needs->popioPotion; });
    g.frames(2);
    // Compared exactly, so a glide that stopped just short of 100 or went past it would fail.
    EXPECT_EQ(needs->energijaSpavacaSoba, 100.0f);
    EXPECT_EQ(stored().sleep, 100);
}

TEST_F(Needs, WhileTheGameRunsFoodFallsOncePerPeriodAndStrokingRaisesPlay) {
    leftAgo({80, 60, 80, 80, 80}, 0);
    g.wait(121);
    EXPECT_EQ(stored().food, 79);  // one step at t = 120 s
    F::SobaZaIgruiKadJeMazis = true;
    // Six seconds hold three steps of two seconds, but the flag may go up partway through a
    // period, so two steps are accepted as well: 62 or 63.
    g.wait(6);  // +1 every 2 s while the belly is stroked
    EXPECT_GE(stored().play, 62);
    EXPECT_LE(stored().play, 63);
}

TEST_F(Needs, TheBackKeyQuitsSavingTheStampsUnlessASecondaryScreenIsOpen) {
    leftAgo({80, 80, 80, 80, 80}, 0);
    F::AktivanSettingsEkran = true;
    g.back();
    EXPECT_FALSE(g.engine().quitRequested());
    F::AktivanSettingsEkran = false;
    F::Kuhinja = true;  // in the kitchen
    // Moves the time on after the opening, so a stamp equal to `now` must have been written on
    // leaving and cannot be the one from the save.
    g.clock().advance(5 * kMinute);
    const int64_t now = g.clock().now();
    g.back();
    EXPECT_TRUE(g.engine().quitRequested());
    EXPECT_EQ(g.store().getString("OstavljenDaSpava"), "ne");
    EXPECT_EQ(game::procitajVreme(g.store(), "StaroVremeKupatilo"), now);
    EXPECT_TRUE(g.logged(" Izalimz iz Igre osavljen da spava  ne energija je 80"));
}

TEST_F(Needs, LeavingPlansTheRemindersAndComingBackWithdrawsThem) {
    platform::FakeNotifications& notes = g.host().recordedNotifications();
    // Set before the levels are saved, because saving stamps the needs with the clock's time.
    g.clock().set(*platform::parseClockText("2026-12-22T10:00"));
    leftAgo({6, 80, 80, 80, 80}, 0);  // awake and tired: she will be out of sleep in 30 minutes
    g.host().pause(true);
    ASSERT_EQ(notes.pending.size(), 2u);
    // Sleep falls a point every 5 minutes, so 6 points last 30 minutes, which is 1800 seconds.
    EXPECT_EQ(notes.pending[0].delaySeconds, 1800);
    EXPECT_FALSE(notes.pending[0].text.empty());
    EXPECT_TRUE(g.logged(" Notifikacija trazi da spava za 1800 sec. "));
    g.host().pause(false);
    EXPECT_TRUE(notes.pending.empty());
    // Changed while the game is running and obeyed at the very next exit, with no restart in
    // between.
    g.store().setInt("podsetnici", 0);  // switched off by the player
    g.back();
    EXPECT_TRUE(g.engine().quitRequested());
    EXPECT_TRUE(notes.pending.empty());
}

TEST_F(Needs, TheRemindersOfTheLastExitAreWithdrawnWhenTheGameStartsAgain) {
    platform::FakeNotifications& notes = g.host().recordedNotifications();
    leftAgo({80, 80, 80, 5, 80}, 0);  // hungry: a food reminder and the few-days one
    g.back();
    // Checked first, so that the empty list after reopening means withdrawn and not simply never
    // planned.
    ASSERT_EQ(notes.pending.size(), 2u);
    open();  // she comes back and can feed the cat before any reminder says she is hungry
    EXPECT_TRUE(notes.pending.empty());
}

TEST_F(Needs, AGamePlayedWithTheClockYearsBehindMovesNoStampBack) {
    saved({50, 50, 50, 50, 50});
    const int64_t right = g.clock().now();
    g.clock().set(right - int64_t{10} * 365 * 24 * 60 * kMinute);
    open();
    g.wait(1);
    g.back();
    for (const char* k : {"StaroVremeSpavacaSoba", "StaroVremeSobaIgra", "StaroVremeKupatilo"})
        EXPECT_EQ(game::procitajVreme(g.store(), k), right) << k;
    // Had the stamps followed the clock back, this would look like ten years away and empty the
    // needs; with the stamps unmoved, no time has passed.
    g.clock().set(right);  // the clock is put right
    open();
    expectLevels(stored(), {50, 50, 50, 50, 50});
}

// A damaged or edited save: levels far outside 0..100, a stamp from the year 1.
TEST_F(Needs, StoredLevelsAreReadWithinZeroToAHundred) {
    saved({5000, INT_MIN, INT_MIN, INT_MAX, -7}, "");  // neither awake nor asleep: sleep is not recomputed
    g.clock().advance(100 * kMinute);
    open();
    // Each value is first brought into 0..100 and then loses 100 minutes: food starts from 100 and
    // drops 100 / 2 = 50, while the negative ones start from 0 and stay there.
    expectLevels(stored(), {5000, 0, 0, 50, 0});  // sleep is not rewritten on this path
    EXPECT_EQ(needs->energijaSpavacaSoba, 100.0f);
    EXPECT_EQ(needs->energijaSpavacaSobaText->text, "100%");
    EXPECT_EQ(needs->energijaSobaDressText->text, "0%");
}

TEST_F(Needs, AStampFromTheYearOneFillsTheSleepOfASleepingCat) {
    saved({50, 50, 50, 50, 50}, "da");
    for (const char* k : {"StaroVremeSpavacaSoba", "StaroVremeSobaIgra"})
        game::upisiVreme(g.store(), k, platform::fromLocal({1, 1, 1, 0, 0, 0}));
    open();
    EXPECT_EQ(stored().sleep, 100);
    // The kitchen's own stamp is still the present, so food reaches 0 only because its time is
    // counted from one of the two stamps changed above.
    EXPECT_EQ(stored().food, 0);
}

TEST_F(Needs, ResumingAppliesTheTimeThePauseTook) {
    leftAgo({80, 80, 80, 80, 80}, 0);
    g.host().pause(true);
    g.clock().advance(20 * kMinute);
    g.host().pause(false);
    g.frames(1);
    EXPECT_TRUE(g.logged("****** Vraca se u IGRU ***** "));
    // Twenty minutes at two minutes a point is 10 points, so 80 becomes 70. The absence is counted
    // from the pause, without the scene being opened again.
    EXPECT_EQ(stored().food, 70);
}

}  // namespace
