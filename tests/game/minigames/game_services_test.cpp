// Start counters and the game-services account: the 50th start unlocks (once), sign-in is
// remembered across launches, sign-out, scores, and the desktop's local profile.
#include <gtest/gtest.h>

#include "engine/store/store.h"
#include "game/minigames/arcade_kit_fixture.h"
#include "game/services/gplay_skripta.h"
#include "platform/game_services.h"

namespace {

// Runs the game's account object against a fake service, or the host's own local profile, and
// compares what reaches the service, the store and other objects. Every test starts from a
// launched game one frame old; those that need a fake plug it in before the first account call,
// since that call goes to whichever service is set at the time. The account object is looked up
// again at each use, so the tests can launch the game a second time and go on.
class Services : public ::testing::Test {
protected:
    void SetUp() override {
        g = std::make_unique<harness::TestGame>();
        g->launch();
        g->frames(1);
    }
    // Gives null when the scene has no GooglePlay object. The tests dereference the result
    // directly, so they rely on the launch having made one.
    game::GPlaySkripta* gp() {
        engine::GameObject* o = g->find("GooglePlay");
        return o ? o->getComponent<game::GPlaySkripta>() : nullptr;
    }
    // Outlive the game, which still talks to them as it shuts down.
    platform::FakeGameServices fake, fresh;
    // Declared last so that it is destroyed first: members go in reverse order of declaration, and
    // above the fakes it would shut down with pointers to dead objects.
    std::unique_ptr<harness::TestGame> g;
};

TEST_F(Services, TheFiftiethStartUnlocksItsAchievementAndTheFiftyFirstDoesNot) {
    g->host().setGameServices(&fake);
    // Two short of the goal, so each load of the scene is one start: 48 becomes 49 with no report,
    // then 50 with one, then 51 with no second one.
    g->store().setInt("brojFlappy", 48);
    g->scene("flappy");
    g->frames(2);
    EXPECT_EQ(g->store().getInt("brojFlappy"), 49);
    EXPECT_TRUE(fake.progress.empty());
    g->scene("flappy");
    g->frames(2);
    EXPECT_EQ(g->store().getInt("brojFlappy"), 50);
    // An ASSERT, because the next lines index the first entry.
    ASSERT_EQ(fake.progress.size(), 1u);
    EXPECT_EQ(fake.progress[0].id, "ach.flappy50");
    EXPECT_EQ(fake.progress[0].percent, 100);
    g->scene("flappy");
    g->frames(2);
    EXPECT_EQ(g->store().getInt("brojFlappy"), 51);
    EXPECT_EQ(fake.progress.size(), 1u);
    // the counts are the save's: a new launch goes on from them
    g->launch();
    g->scene("foodDrop");
    g->frames(2);
    // Starting another game leaves this count alone, so 51 shows that it came through the launch
    // unchanged.
    EXPECT_EQ(g->store().getInt("brojFlappy"), 51);
}

TEST_F(Services, EachGameCountsUnderItsOwnKey) {
    auto* gpo = g->find("GooglePlay");
    g->engine().markDontDestroyOnLoad(*gpo);
    engine::GameObject& b = *g->engine().instantiate("arcade/BrojacAchivement");
    const char* ops[] = {"PovecajTicTac", "PovecajJump", "PovecajSpikes", "PovecajFlappy", "PovecajFood"};
    const char* keys[] = {"brojTicTac", "brojJump", "brojSpikes", "brojFlappy", "brojFood"};
    // The two arrays run in parallel, and operation i is sent i + 1 times: TicTac once, Food five
    // times. The totals all differ, so a count landing under another game's key shows up.
    for (int i = 0; i < 5; ++i) {
        for (int n = 0; n <= i; ++n) b.sendMessage(ops[i]);
        EXPECT_EQ(g->store().getInt(keys[i]), i + 1) << keys[i];
    }
}

TEST_F(Services, AnUnlockBeforeSignInIsReportedWhenTheSignInItAsksForSucceeds) {
    // The fake keeps the sign-in unanswered until answer() is called, which opens the gap between
    // the unlock and the account being ready.
    fake.holdAuthentication = true;
    g->host().setGameServices(&fake);
    gp()->OtkljucajAch(1);
    EXPECT_TRUE(fake.progress.empty());
    EXPECT_EQ(fake.authenticateCalls, 1);
    // The held unlock is reported from inside the answer: the test neither unlocks again nor runs
    // a frame before looking.
    fake.answer(true);
    ASSERT_EQ(fake.progress.size(), 1u);
    EXPECT_EQ(fake.progress[0].id, "ach.jump50");
    EXPECT_TRUE(gp()->Logovan);
    // once signed in, an unlock is reported at once
    fake.holdAuthentication = false;
    gp()->OtkljucajAch(4);
    EXPECT_EQ(fake.progress.size(), 2u);
}

TEST_F(Services, SignInIsRememberedSignOutIsNotForeverAndARestartSignsInAgain) {
    g->host().setGameServices(&fake);
    // The listener is attached before the first sign-in so that its message is recorded too.
    auto& settings = arcade_fixture::slusalac(*g, "SettingsGlavniEkran");
    gp()->LogujSenaLeaderBord();
    EXPECT_TRUE(gp()->Logovan);
    EXPECT_EQ(g->store().getString("LogovanSaGoogle"), "aaa");
    gp()->LogujSenaLeaderBord();
    EXPECT_EQ(fake.authenticateCalls, 1) << "already signed in this run";
    gp()->IzlogujSe();
    EXPECT_FALSE(gp()->Logovan);
    EXPECT_FALSE(gp()->JelLogovan());
    gp()->ProveriSignIn();
    // The whole list is compared, so a repeated message from the second sign-in call would fail
    // here as well as a missing one.
    EXPECT_EQ(settings.poruke,
              (std::vector<std::string>{"ProverioGoogle logovan", "ProverioGoogle nijelogovan",
                                        "ProverioGoogle nijelogovan"}));
    EXPECT_TRUE(g->store().hasKey("LogovanSaGoogle")) << "the next start signs in again";
    g->launch();
    g->frames(1);
    EXPECT_TRUE(gp()->Logovan);
    // One call came from the first sign-in and one from the launch itself, which found the key
    // still stored after the sign-out.
    EXPECT_EQ(fake.authenticateCalls, 2);
    // a launch without the key does not
    g->host().setGameServices(&fresh);
    // The second fake has had no calls yet, so the zero below counts this launch alone; the first
    // already stands at two.
    g->store().deleteKey("LogovanSaGoogle");
    g->launch();
    g->frames(1);
    EXPECT_FALSE(gp()->Logovan);
    EXPECT_EQ(fresh.authenticateCalls, 0);
}

TEST_F(Services, ScoresGoToTheirBoardOnlyWhenSignedInAndTheLeaderboardScreenDoesNothing) {
    g->host().setGameServices(&fake);
    gp()->PublishScore(1, 12);
    EXPECT_TRUE(fake.scores.empty());
    gp()->LogujSenaLeaderBord();
    gp()->PublishScore(1, 12);
    // One score and not two: the one published before the sign-in was dropped, not held back as an
    // unlock is.
    ASSERT_EQ(fake.scores.size(), 1u);
    EXPECT_EQ(fake.scores[0].board, "board.flappy");
    EXPECT_TRUE(g->logged("Objavljen rezultat"));
    gp()->PublishScore(9, 12);  // no such board
    EXPECT_EQ(fake.scores.size(), 1u);
    gp()->ShowLeaderBoard(1);
    EXPECT_EQ(g->engine().scene().name, "glavna");
}

TEST_F(Services, TheDesktopProfileKeepsUnlocksAndBestsAndSaysSoOnScreenAndInANotification) {
    // the host's own local profile
    gp()->LogujSenaLeaderBord();
    gp()->OtkljucajAch(3);
    EXPECT_TRUE(g->store().hasKey("gs.achievement.ach.flappy50"));
    // An ASSERT, because calling back() on an empty list is undefined.
    ASSERT_FALSE(g->host().recordedNotifications().everScheduled.empty());
    EXPECT_EQ(g->host().recordedNotifications().everScheduled.back().text,
              "Achievement: 50 flights through the poles!");
    EXPECT_TRUE(g->find("Dostignuce"));
    g->wait(3.2);
    EXPECT_FALSE(g->find("Dostignuce")) << "the card goes after a few seconds";
    // Taken after the first unlock, so the comparison below notices a second notification for the
    // same achievement.
    const auto shown = g->host().recordedNotifications().everScheduled.size();
    gp()->OtkljucajAch(3);
    EXPECT_EQ(g->host().recordedNotifications().everScheduled.size(), shown) << "unlocked once";
    gp()->PublishScore(2, 30);
    gp()->PublishScore(2, 12);
    // The key is a prefix plus the board's id, which itself starts with "board.", hence the
    // doubled word. 30 came first and the later 12 does not replace it.
    EXPECT_EQ(g->store().getInt("gs.board.board.foodDrop"), 30) << "a board keeps the best";
}

TEST_F(Services, TheFirstSceneLoadedAgainDoesNotMakeASecondAccount) {
    g->scene("prvaScena");
    g->frames(1);
    EXPECT_EQ(g->engine().findComponents<game::GPlaySkripta>().size(), 1u);
}

}  // namespace
