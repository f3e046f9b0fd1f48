// The flappy game: flaps, the ceiling and the speed cap, the ring of poles, the crash and the
// best score, the pause, and a bot that flies it seeing only where things are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/physics.h"
#include "engine/store/store.h"
#include "game/frame/shared_flags.h"
#include "game/minigames/flappy/kontrola.h"
#include "game/minigames/arcade_kit_fixture.h"
#include "harness/test_game.h"

namespace {

// The game is not built with the fixture but by open(), so a test can choose a seed or start over
// with a new game. The pointers k and telo reach into that game's scene and go stale when the
// scene is loaded again.
class Flappy : public ::testing::Test {
protected:
    void open(uint64_t seed = 12345) {
        harness::TestGameOptions o;
        o.seed = seed;
        // The new game is complete before the assignment destroys the old one, so on a second
        // open() both exist for a moment.
        g = std::make_unique<harness::TestGame>(o);
        g->scene("flappy");
        g->frames(2);
        k = g->find("Kontrola")->getComponent<game::Kontrola>();
        telo = g->find("Ptica")->getComponent<engine::Rigidbody2D>();
    }
    // A tap in the open sky, away from the pause button.
    void tap() {
        g->pressAt({200, 500});
        g->release();
    }
    // Looked up by name on each call, so it follows a reloaded scene, but the bird must exist.
    float y() { return g->find("Ptica")->transform().position().y; }
    float x(const std::string& n) { return g->find(n)->transform().position().x; }

    std::unique_ptr<harness::TestGame> g;
    game::Kontrola* k = nullptr;
    engine::Rigidbody2D* telo = nullptr;
};

TEST_F(Flappy, WaitsForTheFirstTapThenFliesRightAndFalls) {
    open();
    const float y0 = y();
    g->wait(1);
    EXPECT_FLOAT_EQ(y(), y0) << "she hangs still until the first tap";
    EXPECT_TRUE(g->find("Objashnjenje"));
    // Two flags with different moments: the first is up as soon as the scene is open, the second
    // only after the tap that starts the flight.
    EXPECT_TRUE(g->flag<bool>("KontrolaMacke.UsaoUMiniIgricu"));
    EXPECT_FALSE(g->flag<bool>("KontrolaMacke.PoceoDaIgraMiniIgricu"));
    tap();
    EXPECT_TRUE(k->PoceoIgru);
    EXPECT_TRUE(g->flag<bool>("KontrolaMacke.PoceoDaIgraMiniIgricu"));
    EXPECT_EQ(g->find("Objashnjenje"), nullptr);
    EXPECT_NEAR(telo->velocity().x, 2, 1e-4);
    g->wait(1);
    // Gravity 20 takes 20 units a second off her speed within this second, so -5 leaves ample room
    // for the lift of the first tap.
    EXPECT_LT(telo->velocity().y, -5) << "gravity 20 pulls her down";
}

TEST_F(Flappy, FastTappingNeverClimbsFasterThanTheCapAndNothingLiftsHerPastTheCeiling) {
    open();
    float fastest = 0, highest = -10;
    // Each round holds the key for one frame and lets it go for the next, because a flap needs a
    // fresh press. That gives 40 presses in 80 frames, as fast as single frames allow.
    for (int i = 0; i < 40; ++i) {
        g->engine().input().keyDown(engine::Key::Space);
        g->frames(1);
        g->engine().input().keyUp(engine::Key::Space);
        g->frames(1);
        fastest = std::max(fastest, telo->velocity().y);
        highest = std::max(highest, y());
        if (k->Umro) break;
    }
    EXPECT_LE(fastest, k->MaxSpeed + 1e-3);
    // Above 5.2 a flap does nothing: she rises at most what 6 units a second carries her.
    EXPECT_GT(highest, game::Kontrola::kPlafon);
    // Once flaps stop working she coasts, and a body rising at v under gravity g climbs v * v / (2
    // * g) more. With 6 and 20 that is 36 / 40 = 0.9 units; the extra 0.2 covers the size of the
    // frame steps.
    EXPECT_LT(highest, game::Kontrola::kPlafon + 6.0f * 6.0f / 40.0f + 0.2f);
    const float vy = telo->velocity().y;
    // The loop may leave her on either side of the ceiling, so the direct call is tried only when
    // she is above it.
    if (y() >= game::Kontrola::kPlafon) {
        k->NaGore();
        EXPECT_FLOAT_EQ(telo->velocity().y, vy) << "a flap above the ceiling is ignored";
    }
}

TEST_F(Flappy, PolesMoveOnTheFourthAndFourteenthPoints) {
    open();
    const float x0 = x("Bandera0"), x1 = x("Bandera1");
    // Points are given by direct calls, so the poles can be checked without flying through any
    // gap.
    for (int i = 1; i <= 3; ++i) k->PovecajBroj();
    EXPECT_FLOAT_EQ(x("Bandera0"), x0) << "the first three points move no pole";
    k->PovecajBroj();
    EXPECT_FLOAT_EQ(x("Bandera0"), x0 + 35);
    // One point moves one pole: its neighbour must stay where it was.
    EXPECT_FLOAT_EQ(x("Bandera1"), x1);
    for (int i = 5; i <= 13; ++i) k->PovecajBroj();
    EXPECT_FLOAT_EQ(x("Bandera0"), x0 + 35);
    k->PovecajBroj();
    // With ten poles in the ring, the turn of pole 0 comes round ten points after the fourth. Each
    // move adds 35 to its x, so it now stands 70 from where it began.
    EXPECT_FLOAT_EQ(x("Bandera0"), x0 + 70) << "the 14th point moves pole 0 again";
    for (int i = 0; i < 10; ++i) {
        const float py = g->find("Bandera" + std::to_string(i))->transform().position().y;
        // A pole's height may equal the lower bound but never reach the upper one.
        EXPECT_GE(py, -0.6f);
        EXPECT_LT(py, 3.0f);
    }
    EXPECT_EQ(g->find("/Main Camera/HUD/Gore/Broj")->getComponent<engine::TextRenderer>()->text, "14");
}

TEST_F(Flappy, AGapScoresOncePerPassAndTheTreatGoes) {
    open();
    auto* gap = g->find("/Bandere/Bandera0/Prolaz")->getComponent<game::CollTrigger>();
    auto* col = g->find("Ptica")->getComponent<engine::Collider>();
    gap->onTriggerEnter(*col);
    // The second contact comes in the same pass, without a frame in between, and must not count.
    gap->onTriggerEnter(*col);
    g->frames(2);
    EXPECT_EQ(k->Predjeni, 1);
    // The treat is switched off and not destroyed, so it has to be looked up among the inactive
    // objects too.
    EXPECT_FALSE(g->engine().findIncludingInactive("/Bandere/Bandera0/Bombona")->activeSelf());
    // The same gap has to count again later, because its pole is moved ahead and used for another
    // pass.
    g->wait(1.6);
    gap->onTriggerEnter(*col);
    g->frames(1);
    EXPECT_EQ(k->Predjeni, 2);
}

TEST_F(Flappy, TheCrashEndsOnceStoresOnlyABetterBestAndReportsIt) {
    struct Case {
        int stored;
        int score;
        int expectStored;
    };
    // An equal, a better and a worse run. Only 7 against 5 may change the store; 5 against 5 and 3
    // against 9 leave it as it was.
    for (Case c : {Case{5, 5, 5}, Case{5, 7, 7}, Case{9, 3, 9}}) {
        open();
        auto& host = arcade_fixture::slusalac(*g, "Komunikacija");
        g->store().setInt("HighScoreFlappy", c.stored);
        // The scene is loaded again so that it opens with the best already in the store. That
        // replaces the objects, so k is fetched anew below.
        g->scene("flappy");
        g->frames(2);
        k = g->find("Kontrola")->getComponent<game::Kontrola>();
        for (int i = 0; i < c.score; ++i) k->PovecajBroj();
        g->engine().send("Kontrola", "KrajIgre");
        // Sent twice on purpose: the second message must neither report the score again nor
        // disturb the end screen.
        g->engine().send("Kontrola", "KrajIgre");
        g->frames(2);
        EXPECT_EQ(g->store().getInt("HighScoreFlappy"), c.expectStored) << c.score;
        // The whole message is matched, so the number counts as well: for a run of 3 against 9
        // exactly one "SkorZaFlappy 9" is expected.
        EXPECT_EQ(std::count(host.poruke.begin(), host.poruke.end(),
                             "SkorZaFlappy " + std::to_string(std::max(c.stored, c.score))),
                  1)
            << "the best is reported, once, even when it is not new";
        EXPECT_TRUE(g->find("KrajEkran"));
        EXPECT_EQ(g->find("HUD"), nullptr);
        EXPECT_EQ(g->find("/Main Camera/KrajEkran/ScoreText")->getComponent<engine::TextRenderer>()->text,
                  std::to_string(c.score));
        EXPECT_EQ(g->find("/Main Camera/KrajEkran/HighScoreText")->getComponent<engine::TextRenderer>()->text,
                  std::to_string(std::max(c.stored, c.score)));
        EXPECT_EQ(g->find("MajmunSlika"), nullptr);
    }
}

TEST_F(Flappy, ThePauseButtonPausesAtThePressAndTapsWhilePausedDoNotFlap) {
    open();
    tap();
    auto p = g->screenPoint("PauzaDugme");
    ASSERT_TRUE(p);
    // The pointer goes down and stays down for this frame, so a pause that waited for the release
    // would not be there yet.
    g->engine().input().pointerDown(*p);
    g->frames(1);
    EXPECT_TRUE(g->find("PauseEkran")) << "at the press, before any release";
    EXPECT_EQ(g->engine().time().timeScale, 0);
    g->release();
    const float y0 = y();
    tap();
    tap();
    EXPECT_FLOAT_EQ(y(), y0);
    g->back();
    EXPECT_EQ(g->engine().time().timeScale, 1);
    EXPECT_TRUE(g->find("HUD"));
}

TEST_F(Flappy, UnderAnInterstitialNothingMovesHerAndTheBackKeyOnlyAsksToCloseIt) {
    open();
    game::KomunikacijaFlags::Chartboost = true;
    tap();
    g->engine().input().keyDown(engine::Key::A);
    g->frames(1);
    g->engine().input().keyUp(engine::Key::A);
    g->back();
    // The flag is static and outlives this game, so it has to be lowered again or it would go on
    // blocking input in later tests.
    game::KomunikacijaFlags::Chartboost = false;
    EXPECT_FALSE(k->PoceoIgru);
    EXPECT_EQ(g->find("PauseEkran"), nullptr);
    // The same tap that did nothing before now starts the game, which shows that the flag was what
    // held it back.
    tap();
    EXPECT_TRUE(k->PoceoIgru);
}

TEST_F(Flappy, StartsAreCountedAndTheAppPausingOpensThePause) {
    open();
    EXPECT_EQ(g->store().getInt("brojFlappy"), 1);
    g->host().pause(true);
    // The pause screen must still be up after the app has come back, so the player returns to a
    // halted game.
    g->host().pause(false);
    g->frames(1);
    EXPECT_TRUE(g->find("PauseEkran"));
}

// Flies by what a player sees: where the cat is and where the next gap is.
int botFlight(uint64_t seed) {
    harness::TestGameOptions o;
    o.seed = seed;
    harness::TestGame g(o);
    g.scene("flappy");
    g.frames(2);
    auto* k = g.find("Kontrola")->getComponent<game::Kontrola>();
    auto pos = [&](const std::string& n) { return g.find(n)->transform().position(); };
    float lastY = pos("Ptica").y;
    bool down = false;
    // At 60 frames a second this allows two minutes of flight, unless the end screen comes first.
    for (int frame = 0; frame < 60 * 120 && !g.find("KrajEkran"); ++frame) {
        const engine::Vec3 cat = pos("Ptica");
        // Her speed is worked out from two positions in a row, as an onlooker would judge it, and
        // not read from the physics body.
        const float vy = (cat.y - lastY) * 60;
        lastY = cat.y;
        // the nearest gap still ahead of her tail
        float gapX = 1e9f, gapY = 1;
        for (int i = 0; i < 10; ++i) {
            const engine::Vec3 b = pos("Bandera" + std::to_string(i));
            // A pole counts until its right edge, 0.55 from its middle, has passed her tail, 0.36
            // behind hers. With the cat at 10, a pole at 9.2 still counts (9.75 against 9.64) and
            // one at 9.0 does not (9.55).
            if (b.x + 0.55f > cat.x - 0.36f && b.x < gapX) {
                gapX = b.x;
                gapY = b.y;
            }
        }
        const float target = gapY - 0.45f;
        // The first flap starts the game. After that she flaps only when under the target and not
        // already rising faster than 1, so one flap can work before the next. For a pole at height
        // 1 the target is 0.55: at 0.5 and falling she flaps, at 0.5 and rising at 3 she waits.
        const bool flap = !k->PoceoIgru || (cat.y < target && vy <= 1.0f);
        // The release comes before any new decision, since a second press counts only once the
        // first has been let go.
        if (down) {
            g.release();
            down = false;
        } else if (flap) {
            g.engine().input().pointerDown({150, 480});
            g.frames(1);
            down = true;
        } else {
            g.frames(1);
        }
    }
    return k->Predjeni;
}

TEST(FlappyBot, PassesTwentyPolesOnMostSeeds) {
    int good = 0;
    std::string scores;
    for (uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        const int s = botFlight(seed);
        scores += std::to_string(s) + " ";
        if (s >= 20) ++good;
    }
    // Two of the eight seeds may fall short, which leaves room for a few unlucky rows of poles.
    EXPECT_GE(good, 6) << scores;
}

}  // namespace
