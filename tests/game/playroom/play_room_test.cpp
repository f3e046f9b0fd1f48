// The play room: the reward chest's three-pass check from the third session on, the chest
// pinned to the right edge for any window shape, and the gift groups with their random
// contents and their timeout.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/frame/shared_flags.h"
#include "game/frame/store_keys.h"
#include "game/playroom/pokloni.h"
#include "harness/test_game.h"
#include "printing.h"

namespace {

using F = game::KontrolaMackeFlags;
using Host = game::KomunikacijaFlags;

// Stands in for the host bridge: writes down when it was asked for a rewarded video, and takes
// the withdrawal of old reminders that leaving and coming back send it.
class LaznaKomunikacija : public engine::Component {
public:
    // Engine times of the requests in the order they came, not offsets from the room's opening, so
    // a test subtracts start before comparing.
    std::vector<double> pitanja;
    // No test calls these methods directly: the game reaches them through the names given here.
    // Were the first name to differ, pitanja would stay empty and the tests that count questions
    // would fail.
    static void describe(engine::Describe<LaznaKomunikacija>& d) {
        d.op("ProveriVideoReklame", &LaznaKomunikacija::ProveriVideoReklame);
        d.op("ObrisiStareNotif", &LaznaKomunikacija::ObrisiStareNotif);
    }
    void ProveriVideoReklame() { pitanja.push_back(engine().time().time); }
    void ObrisiStareNotif() {}
};

// Each test calls open() itself, because the session number and screen must be chosen before the
// game is built. The chest tests set Host::imaVideoReklame right after it: the flag is static, so
// it is not tied to one game's lifetime.
class PlayRoom : public ::testing::Test {
protected:
    // The main scene with a content cat, as on the given session.
    void open(int sesija, engine::Vec2 screen = {540, 960}) {
        harness::TestGameOptions o;
        o.screen = screen;
        g = std::make_unique<harness::TestGame>(o);
        // The store is filled before the scene loads, so that the scene starts from these values.
        engine::Store& s = g->store();
        for (const char* k :
             {"EnergijaSpavacaSoba", "EnergijaSobaIgra", "EnergijaSobaDress", "EnergijaKuhinja", "EnergijaKupatilo"})
            s.setInt(k, 80);
        s.setString("OstavljenDaSpava", "ne");
        // Stamped with the game's own clock, so no time has passed for any room when the scene
        // loads.
        for (const char* k : {"StaroVremeSpavacaSoba", "StaroVremeSobaIgra", "StaroVremeSobaDress", "StaroVremeKuhinja",
                              "StaroVremeKupatilo"})
            game::upisiVreme(s, k, g->clock().now());
        // Session 0 leaves the key unwritten, which covers a store that has no session number yet.
        if (sesija > 0) s.setInt("sesija", sesija);
        g->scene("glavna");
        start = now();
        g->engine().registry().add<LaznaKomunikacija>("LaznaKomunikacija");
        // The bridge joins after the scene has loaded; that is early enough, as the first question
        // comes a second later.
        host = &g->engine().addComponent<LaznaKomunikacija>(g->engine().createObject("Komunikacija"));
    }
    double now() { return g->engine().time().time; }
    // Runs frames until `t` seconds have passed since the room opened.
    void until(double t) {
        while (now() - start < t - 1e-6) g->frames(1);
    }
    // The chest and the gift groups are hidden for much of a test, so the lookup has to include
    // inactive objects.
    engine::GameObject* any(const std::string& name) { return g->engine().findIncludingInactive(name); }
    // True only if the object and all its parents are active. The object must exist, since the
    // result is dereferenced directly.
    bool chest() { return any("KovcegDuggme")->activeInHierarchy(); }

    std::unique_ptr<harness::TestGame> g;
    LaznaKomunikacija* host = nullptr;
    // Set once in open(), so until() takes times since opening, not durations: until(2.1) followed
    // by until(4.9) runs about 2.8 seconds more.
    double start = 0;
};

// Each pass asks and reads the answer a second later: questions at 1, 4 and 7 seconds, answers at
// 2, 5 and 8. The checks sit 0.1 seconds either side of an answer, so a shifted pass fails.
TEST_F(PlayRoom, AsksTheHostThreeTimesAndTheChestFollowsEachAnswer) {
    open(3);
    Host::imaVideoReklame = false;
    until(2.1);
    EXPECT_FALSE(chest());
    Host::imaVideoReklame = true;  // a video is ready by the second question
    until(4.9);
    // The flag has been true for 2.8 seconds, yet the chest stays hidden: it changes when a pass
    // reads the flag, not when the flag changes.
    EXPECT_FALSE(chest());
    until(5.1);
    EXPECT_TRUE(chest());
    Host::imaVideoReklame = false;  // and gone by the third
    until(7.9);
    EXPECT_TRUE(chest());
    until(8.1);
    EXPECT_FALSE(chest());
    Host::imaVideoReklame = true;
    until(15);
    EXPECT_FALSE(chest()) << "the check is over after its third pass";
    // An assertion that stops the test, because the loop below indexes three entries.
    ASSERT_EQ(host->pitanja.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(host->pitanja[i] - start, 1 + 3 * i, 0.05) << "question " << i;
}

class EarlySession : public PlayRoom, public ::testing::WithParamInterface<int> {};

TEST_P(EarlySession, NeverShowsTheChestNorAsks) {
    open(GetParam());
    Host::imaVideoReklame = true;
    // Past 8 seconds, when the last of three passes would have ended.
    until(10);
    EXPECT_FALSE(chest());
    EXPECT_TRUE(host->pitanja.empty());
}

// Stored numbers 0 and 1 are the sessions without a chest; 2 is the first that has one.
INSTANTIATE_TEST_SUITE_P(FirstTwo, EarlySession, ::testing::Values(0, 1));

TEST_F(PlayRoom, ALaterSessionShowsTheChestWhileAVideoIsReady) {
    open(2);
    Host::imaVideoReklame = true;
    until(1.9);
    EXPECT_FALSE(chest());
    until(2.1);
    EXPECT_TRUE(chest());
}

TEST_F(PlayRoom, LeavingHidesTheChestAndANewVisitChecksAgain) {
    open(5);
    Host::imaVideoReklame = true;
    until(2.1);
    ASSERT_TRUE(chest());
    // Set by hand so that the check below proves leaving the room clears it.
    F::SobaZaIgruiKadJeMazis = true;
    g->tap("DugmeKuhinja");
    EXPECT_FALSE(chest());
    EXPECT_FALSE(F::GlavnaSoba);
    EXPECT_FALSE(F::SobaZaIgruiKadJeMazis);
    // Long enough for the questions due at 4 and 7 seconds to have shown up, had the check gone
    // on.
    until(12);
    EXPECT_EQ(host->pitanja.size(), 1u) << "the check ends with the room";
    g->tap("DugmeSobaIgra");
    EXPECT_TRUE(F::GlavnaSoba);
    // The new visit's passes count from this moment: its question comes a second later and its
    // answer after two, making two questions in all.
    const double back = now();
    EXPECT_FALSE(chest());
    while (now() - back < 2.1) g->frames(1);
    EXPECT_TRUE(chest());
    EXPECT_EQ(host->pitanja.size(), 2u);
}

TEST_F(PlayRoom, ComingBackToTheAppChecksAgainOnlyInThePlayRoom) {
    open(4);
    Host::imaVideoReklame = false;
    // All three passes are over by now, so the fourth question can only come from a new check
    // started by the return.
    until(9);
    ASSERT_EQ(host->pitanja.size(), 3u);
    Host::imaVideoReklame = true;
    g->host().pause(true);
    g->host().pause(false);
    const double back = now();
    while (now() - back < 2.1) g->frames(1);
    EXPECT_TRUE(chest());
    EXPECT_EQ(host->pitanja.size(), 4u);

    g->tap("DugmeKupatilo");
    g->host().pause(true);
    g->host().pause(false);
    // A new check would ask after one second, so three are enough to notice it.
    g->wait(3);
    EXPECT_EQ(host->pitanja.size(), 4u);
}

TEST_F(PlayRoom, UgasiKovcegHidesTheChest) {
    open(2);
    Host::imaVideoReklame = true;
    until(2.1);
    ASSERT_TRUE(chest());
    // No frame is run before the next line, so the message must hide the chest at once.
    g->engine().send("GameRoom", "UgasiKovceg");
    EXPECT_FALSE(chest());
}

// ---- the chest at the right edge --------------------------------------------------------

class ChestEdge : public PlayRoom, public ::testing::WithParamInterface<engine::Vec2> {};

TEST_P(ChestEdge, SitsJustInsideTheRightEdgeAndAnswersATap) {
    const engine::Vec2 screen = GetParam();
    open(2, screen);
    Host::imaVideoReklame = true;
    until(2.1);
    ASSERT_TRUE(chest());
    engine::Camera* hud = g->find("HudCamera")->getComponent<engine::Camera>();
    // The screen's right border in world units, taken from the HUD camera so that it follows the
    // window's shape.
    const float edge = hud->screenToWorldPoint({screen.x, 0, 0}).x;
    EXPECT_NEAR(any("Kovceg")->transform().position().x, edge, 1e-3);
    // The whole chest is on the screen, close to its right edge.
    auto* sprite = any("KovcegDuggme")->getComponent<engine::SpriteRenderer>();
    // Half the width is added to the position, which gives the right side for a centred, unscaled
    // sprite.
    const float right = any("KovcegDuggme")->transform().position().x + sprite->size.x * 0.5f;
    EXPECT_LT(right, edge);
    EXPECT_GT(right, edge - 0.5f);
    auto at = g->screenPoint("KovcegDuggme");
    ASSERT_TRUE(at);
    EXPECT_LT(at->x, screen.x);
    g->tap("KovcegDuggme");
    EXPECT_TRUE(g->logged("Kovceg Dugme"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ChestEdge,
                         ::testing::Values(engine::Vec2{540, 960}, engine::Vec2{768, 1024}, engine::Vec2{960, 540}));

// ---- gifts ----------------------------------------------------------------------------

class GiftGroups : public PlayRoom {
protected:
    // Session 0 keeps the chest and its questions out of the gift tests.
    void SetUp() override { open(0); }
    // The one child a group shows; fails when it shows none or more than one.
    std::string contents(engine::GameObject* group) {
        std::string on;
        int count = 0;
        for (auto& c : group->children())
            if (c->activeSelf()) on = c->name(), ++count;
        EXPECT_EQ(count, 1) << group->name();
        return on;
    }
};

TEST_F(GiftGroups, EachShowingDrawsOneOfTheGroupsContentsAtRandom) {
    for (int k = 0; k < 3; ++k) {
        engine::GameObject* group = any("Poklon" + std::to_string(k));
        std::set<std::string> seen;
        // The draw happens on activation, so no frames are needed, and hiding the group makes the
        // next activation a new one. If five toys were equally likely, a given one would stay
        // unseen in 60 draws about 1.5 times in a million.
        for (int i = 0; i < 60; ++i) {
            group->setActive(true);
            seen.insert(contents(group));
            group->setActive(false);
        }
        EXPECT_EQ(seen.size(), group->children().size()) << group->name() << ": every toy turns up";
    }
}

TEST_F(GiftGroups, AGroupWithOneToyAlwaysShowsIt) {
    engine::GameObject& group = g->engine().createObject("Jedan");
    // Group and toy are both hidden before the component is added, so the toy can only appear
    // through a showing.
    group.setActive(false);
    engine::GameObject& toy = g->engine().createObject("Igracka", &group);
    toy.setActive(false);
    g->engine().addComponent<game::Pokloni>(group);
    for (int i = 0; i < 5; ++i) {
        group.setActive(true);
        EXPECT_TRUE(toy.activeInHierarchy());
        group.setActive(false);
    }
}

TEST_F(GiftGroups, AreSeenInEveryRoomAndGoAwayAfterTheirTime) {
    g->tap("DugmeKuhinja");
    engine::GameObject* group = any("Poklon1");
    group->setActive(true);
    EXPECT_TRUE(group->activeInHierarchy()) << "a gift opened in the kitchen is seen there";
    // 2.9 seconds and then 0.2 more bracket a timeout of about three seconds.
    g->wait(2.9);
    EXPECT_TRUE(group->activeInHierarchy());
    g->wait(0.2);
    EXPECT_FALSE(group->activeInHierarchy());
    // Shown again, it has its full time again.
    group->setActive(true);
    // A timer carried over from the first showing would hide the group before this check.
    g->wait(2.9);
    EXPECT_TRUE(group->activeInHierarchy());
    g->wait(0.2);
    EXPECT_FALSE(group->activeInHierarchy());
}

}  // namespace
