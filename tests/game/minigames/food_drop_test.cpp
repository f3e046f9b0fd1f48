// The food-drop game: the countdown, the drop rate by real time, catching and missing, the
// end, the best score, and a bot that plays it seeing only where the pieces are.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/collider.h"
#include "engine/store/store.h"
#include "game/minigames/fooddrop/food_drop.h"
#include "game/minigames/arcade_kit_fixture.h"
#include "harness/test_game.h"

namespace {

// Every open() builds a new game with its own seed, and startPlay() must follow before pieces can
// fall or be judged. After that, hit() brings single pieces to the mouth or the ground without
// waiting for a real drop.
class FoodDrop : public ::testing::Test {
protected:
    void open(uint64_t seed = 12345) {
        harness::TestGameOptions o;
        o.seed = seed;
        g = std::make_unique<harness::TestGame>(o);
        g->scene("foodDrop");
        g->frames(2);
    }
    // Taps past the instructions and waits out the countdown.
    void startPlay() {
        g->pressAt({270, 300});
        g->release();
        // Four steps, one for each of 3, 2, 1 and 0, and a little more so that the object running
        // the game is there when it is looked for.
        g->wait(4 * game::UputstvoDrop::kKorak + 0.05);
        ASSERT_TRUE(g->find("KontrolaGame"));
    }
    int falling() {
        int n = 0;
        // Only active pieces in the two holders count as falling; those waiting in the pools are
        // children of other objects.
        for (const char* h : {"/Vocke/OkVocke2", "/Vocke/PokvareneVocke2"})
            for (auto& c : g->engine().findIncludingInactive(h)->children()) n += c->activeSelf() ? 1 : 0;
        return n;
    }
    // The mouth, "Usta", and the ground, "Tlo", carry the same component. Each keeps its own count
    // of misses, but the score is static and shared by both.
    game::ImpactVocke* judge(const char* where) { return g->find(where)->getComponent<game::ImpactVocke>(); }
    // A piece from a pool, let go and brought to a judge at once.
    void hit(const char* where, bool good) {
        engine::GameObject* pool = g->engine().findIncludingInactive(good ? "/OkVocke" : "/PokvareneVocke");
        // The pool must not be empty, since front() has no meaning then. The piece is moved to the
        // holder of falling pieces first, so the judge meets it in the state of a real drop.
        engine::GameObject* piece = pool->children().front().get();
        piece->transform().setParent(
            &g->engine().findIncludingInactive(good ? "/Vocke/OkVocke2" : "/Vocke/PokvareneVocke2")->transform(),
            false);
        piece->setActive(true);
        // The contact is reported by a direct call, so neither the piece's position nor the
        // physics step matters.
        judge(where)->onTriggerEnter(*piece->getComponent<engine::Collider>());
        g->frames(1);
    }
    std::string text(const std::string& path) {
        // Inactive objects are searched too, so a text can still be read after the end of the run
        // has hidden its parent.
        return g->engine().findIncludingInactive(path)->getComponent<engine::TextRenderer>()->text;
    }

    std::unique_ptr<harness::TestGame> g;
};

TEST_F(FoodDrop, TheCountdownRunsThreeTwoOneZeroThenTheFirstPieceComesASecondLater) {
    open();
    EXPECT_EQ(g->find("KontrolaGame"), nullptr);
    g->pressAt({270, 300});
    g->release();
    std::vector<std::string> seen;
    for (int i = 0; i < 200 && !g->find("KontrolaGame"); ++i) {
        auto* t = g->find("/Main Camera/Uputstvo/Broj");
        if (t) {
            const std::string s = t->getComponent<engine::TextRenderer>()->text;
            // A number stays up for many frames, so it is noted only when it differs from the last
            // one. The list then shows the order of the countdown and nothing else.
            if (seen.empty() || seen.back() != s) seen.push_back(s);
        }
        g->frames(1);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "0"}));
    ASSERT_TRUE(g->find("KontrolaGame"));
    EXPECT_EQ(g->find("Uputstvo"), nullptr);
    // The two waits close in on the one-second delay: nothing may fall by 0.95 and one piece must
    // be falling by 1.05.
    g->wait(0.95);
    EXPECT_EQ(g->store().getInt("brojFood"), 1);
    EXPECT_EQ(falling(), 0);
    g->wait(0.1);
    EXPECT_EQ(falling(), 1);
}

TEST(FoodDropRate, IntervalsFollowTheRealTimeOfTheRun) {
    struct Case {
        double t, interval;
    };
    // The times sit on both sides of the borders, and a border belongs to the later band: 9.99
    // still gives 1.5, while 10 gives 0.8. From 200 on the interval stays at 0.35, however long
    // the run.
    for (Case c : {Case{0, 1.5},
                   {9.99, 1.5},
                   {10, 0.8},
                   {19.9, 0.8},
                   {20, 0.6},
                   {39, 0.6},
                   {40, 0.5},
                   {70, 0.4},
                   {99, 0.4},
                   {100, 0.375},
                   {199, 0.375},
                   {200, 0.35},
                   {5000, 0.35}})
        EXPECT_DOUBLE_EQ(game::KontrolaVocke::razmak(c.t), c.interval) << c.t;
}

TEST_F(FoodDrop, DuringTheFirstTenSecondsPiecesComeEveryOneAndAHalfSeconds) {
    open();
    startPlay();
    auto* k = g->find("KontrolaGame")->getComponent<game::KontrolaVocke>();
    int drops = 0;
    // Minus one means that no drop has been seen yet, so the first one only sets the start and
    // adds no gap.
    double lastDrop = -1;
    std::vector<double> gaps;
    int before = 0;
    // A drop is recognised by the pools: a piece let go leaves its pool, so the total number of
    // children shrinks.
    for (auto* p : {"/OkVocke", "/PokvareneVocke"})
        before += static_cast<int>(g->engine().findIncludingInactive(p)->children().size());
    // Nine seconds keep the run inside the first band, which ends at ten.
    for (int f = 0; f < 60 * 9; ++f) {
        int now = 0;
        for (auto* p : {"/OkVocke", "/PokvareneVocke"})
            now += static_cast<int>(g->engine().findIncludingInactive(p)->children().size());
        if (now < before) {
            // The intervals go by real time, so the gaps are measured on the same clock, counted
            // from the start of the run.
            const double t = g->engine().time().realtimeSinceStartup() - k->PocetnoVreme;
            if (lastDrop >= 0) gaps.push_back(t - lastDrop);
            lastDrop = t;
            ++drops;
        }
        // Kept up to date every frame, so a piece coming back to its pool raises the level without
        // being taken for a drop.
        before = now;
        g->frames(1);
    }
    ASSERT_GE(gaps.size(), 3u);
    // A drop can only be seen on a frame, and 0.04 seconds are a little over two frames at 60 a
    // second.
    for (double gap : gaps) EXPECT_NEAR(gap, 1.5, 0.04);
}

TEST_F(FoodDrop, SevenMissesShowTheCountAndTheEighthEndsTheRun) {
    open();
    startPlay();
    // Only good food on the ground is a miss. The eighth ends the run, so seven is the highest
    // count that can be shown, and the text is emptied at the end.
    for (int i = 1; i <= 7; ++i) hit("Tlo", true);
    EXPECT_EQ(text("/Main Camera/HUD/GoreLevo/Promasaji"), "7/8");
    EXPECT_TRUE(g->find("KontrolaGame"));
    EXPECT_EQ(g->find("KrajEkran"), nullptr);
    hit("Tlo", true);
    EXPECT_TRUE(g->find("KrajEkran"));
    EXPECT_EQ(g->find("KontrolaGame"), nullptr);
    EXPECT_EQ(g->find("Vocke"), nullptr);
    EXPECT_EQ(text("/Main Camera/HUD/GoreLevo/Promasaji"), "");
    EXPECT_TRUE(g->flag<bool>("KontrolaMacke.PoceoDaIgraMiniIgricu"));
}

TEST_F(FoodDrop, PiecesTheCatIsNotUnderLandOnTheGround) {
    open();
    startPlay();
    g->find("Majmun")->transform().setPosition({40, -2.95f, 0});  // far out of the way
    g->wait(12);
    auto* tlo = judge("Tlo");
    EXPECT_GT(tlo->PromasheneVocke, 0);
    EXPECT_EQ(game::ImpactVocke::Score, 0);
    EXPECT_EQ(text("/Main Camera/HUD/GoreLevo/Promasaji"), std::to_string(tlo->PromasheneVocke) + "/8");
    std::size_t inPools = 0;
    for (auto* p : {"/OkVocke", "/PokvareneVocke"}) inPools += g->engine().findIncludingInactive(p)->children().size();
    // Both pools hold 18 pieces between them. A landed piece that was switched off but left in its
    // holder would be counted in neither place, and the sum would fall short.
    EXPECT_EQ(inPools + static_cast<std::size_t>(falling()), 18u) << "pieces that landed went back to their pools";
}

TEST_F(FoodDrop, SpoiledFoodOnTheGroundCostsNothingButCaughtItEndsTheRun) {
    open();
    startPlay();
    hit("Usta", true);
    hit("Usta", true);
    // Spoiled food on the ground changes neither the score nor the misses; the same piece at the
    // mouth, a few lines on, ends the run at once.
    hit("Tlo", false);
    EXPECT_EQ(game::ImpactVocke::Score, 2);
    EXPECT_EQ(judge("Tlo")->PromasheneVocke, 0);
    EXPECT_EQ(g->find("KrajEkran"), nullptr);
    hit("Usta", false);
    EXPECT_TRUE(g->find("KrajEkran"));
    EXPECT_EQ(text("/Main Camera/KrajEkran/ScoreText"), "2");
    EXPECT_EQ(g->store().getInt("HighScoreVocke"), 2);
}

TEST_F(FoodDrop, AnEqualScoreIsNotStoredAndTheBestIsStillShown) {
    open();
    g->store().setInt("HighScoreVocke", 2);
    // Loaded again so that the game reads the best of 2 as it opens and keeps it for the run.
    g->scene("foodDrop");
    g->frames(2);
    startPlay();
    auto& host = arcade_fixture::slusalac(*g, "Komunikacija");
    // The game already holds its own copy of the best, so this marker does not change what is
    // shown. It only survives if the end of the run writes nothing under the key.
    g->store().setString("HighScoreVocke", "x");  // would show if it were written again
    hit("Usta", true);
    hit("Usta", true);
    hit("Usta", false);
    EXPECT_EQ(g->store().getString("HighScoreVocke"), "x") << "an equal score writes nothing";
    EXPECT_EQ(text("/Main Camera/KrajEkran/HighScoreText"), "2");
    EXPECT_EQ(host.poruke.front(), "SkorZaFoodDrop 2") << "the best is still reported";
}

TEST_F(FoodDrop, TheFingerAndTheArrowKeysMoveTheCat) {
    open();
    startPlay();
    auto cat = [&] { return g->find("Majmun")->transform().position().x; };
    g->pressAt({400, 200});
    // The middle of the screen is at 270 pixels and 96 pixels make one unit, so a finger at 400
    // puts the cat at 130 / 96, about 1.35, and one at 100 puts her at about -1.77.
    EXPECT_NEAR(cat(), (400 - 270) / 96.0, 0.02);
    g->moveTo({100, 200});
    EXPECT_NEAR(cat(), (100 - 270) / 96.0, 0.02);
    g->release();
    const float x0 = cat();
    g->engine().input().keyDown(engine::Key::Right);
    g->wait(0.25);
    g->engine().input().keyUp(engine::Key::Right);
    g->frames(1);
    // More than one unit in a quarter of a second means the keys move her faster than 4 units a
    // second.
    EXPECT_GT(cat(), x0 + 1.0f);
}

TEST_F(FoodDrop, TheInstructionsPauseOnTheBackKeyAndResumingDoesNotStartTheCountdown) {
    open();
    g->back();
    ASSERT_TRUE(g->find("PauseEkran"));
    EXPECT_EQ(g->engine().time().timeScale, 0);
    ASSERT_TRUE(g->tap("Resume"));
    EXPECT_EQ(g->engine().time().timeScale, 1);
    // Long enough for a countdown started by mistake to have replaced the instructions.
    g->wait(1);
    EXPECT_TRUE(g->find("Objasnjenje")) << "the tap on Resume was not a tap to start";
}

// Plays by what a player sees: where the cat is and where each piece is falling.
int botRun(uint64_t seed, double* seconds = nullptr) {
    harness::TestGameOptions o;
    o.seed = seed;
    harness::TestGame g(o);
    g.scene("foodDrop");
    g.frames(2);
    g.pressAt({270, 300});
    g.release();
    g.wait(3.1);
    const float mouthY = g.find("Usta")->transform().position().y;
    auto* cam = g.engine().mainCamera();
    bool down = false;
    int frames = 0;
    // At 60 frames a second the run is cut off after 90 seconds if nothing has ended it.
    while (!g.find("KrajEkran") && frames < 60 * 90) {
        struct Piece {
            float x, y;
            bool good;
        };
        std::vector<Piece> pieces;
        for (const char* h : {"/Vocke/OkVocke2", "/Vocke/PokvareneVocke2"}) {
            engine::GameObject* holder = g.engine().find(h);
            if (!holder) continue;
            for (auto& c : holder->children())
                if (c->activeSelf()) {
                    const engine::Vec3 p = c->transform().position();
                    // A good piece is known by its name: rfind with position 0 matches only at the
                    // start, so this asks whether the name begins with "Dobra".
                    pieces.push_back({p.x, p.y, c->name().rfind("Dobra", 0) == 0});
                }
        }
        const float catX = g.find("Majmun")->transform().position().x;
        // The good piece that reaches the mouth first, from a place no spoiled piece is about to
        // fall on.
        float want = catX, best = 1e9f;
        for (auto& p : pieces)
            if (p.good && p.y > mouthY - 0.15f && p.y < best) {
                best = p.y;
                want = p.x;
            }
        float target = want, cost = 1e9f;
        // Places are tried across the field in steps of 0.05. The small extra in the limit makes
        // up for rounding in the repeated sum, so that the last place is not lost.
        for (float x = -2.4f; x <= 2.4f + 1e-3f; x += 0.05f) {
            float danger = 0;
            for (auto& p : pieces)
                if (!p.good && p.y > mouthY - 0.75f && p.y < mouthY + 2.0f && std::abs(p.x - x) < 1.0f)
                    danger += 100 - std::abs(p.x - x);
            // A spoiled piece near the mouth and less than 1 unit to the side costs about 100, far
            // more than any way across the field. With a good piece at 0 and a spoiled one at
            // 0.32, staying at 0 costs 99.68, while -0.7 is out of reach of the spoiled one and
            // costs 0.7, so the bot goes there. If every place is in danger, the one farther from
            // the spoiled piece is cheaper.
            const float c = danger + std::abs(x - want);
            if (c < cost) {
                cost = c;
                target = x;
            }
        }
        const engine::Vec3 sp = cam->worldToScreenPoint({target, mouthY - 1, 0});
        // The finger goes down once and is then only dragged, so the cat follows it without a
        // break.
        if (!down) {
            g.engine().input().pointerDown({sp.x, 150});
            down = true;
        } else {
            g.engine().input().pointerMove({sp.x, 150});
        }
        g.frames(1);
        ++frames;
        if (std::getenv("BOT_DEBUG") && g.find("KrajEkran")) {
            std::printf("end at %.2f s cat %.2f target %.2f\n", frames / 60.0, catX, target);
            for (auto& p : pieces) std::printf("  %s %.2f %.2f\n", p.good ? "good" : "BAD", p.x, p.y);
        }
    }
    // Two numbers travel in one: the thousands are the misses on the ground and the rest is the
    // length of the run. A value of 3042 means 42 seconds and 3 misses.
    if (seconds) *seconds = frames / 60.0 + 1000 * g.find("Tlo")->getComponent<game::ImpactVocke>()->PromasheneVocke;
    return game::ImpactVocke::Score;
}

TEST(FoodDropBot, ScoresAtLeastThirtyBeforeTheEnd) {
    std::string scores;
    int good = 0;
    for (uint64_t seed : {1, 2, 3, 4}) {
        double secs = 0;
        const int s = botRun(seed, &secs);
        scores += std::to_string(s) + " (" + std::to_string(static_cast<int>(secs)) + " s) ";
        if (s >= 30) ++good;
    }
    if (std::getenv("BOT_DEBUG")) std::printf("%s\n", scores.c_str());
    // One of the four seeds may end early, for a spoiled piece can fall where the bot has no time
    // left to move away.
    EXPECT_GE(good, 3) << scores;
}

}  // namespace
