// The cat's controller and clips from the real assets, run on the real Macka prefab: every reaction
// code reaches a clip of its own, the slaps lean opposite ways, the mouth and lid poses the game
// relies on show up. Frames are 1/64 s so that times add up exactly.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/animation_animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"

using namespace engine;

namespace {

// Puts the cat prefab under its animator controller, sets parameters or plays states, steps whole
// frames, and reads back state names, clip names and the scale or rotation of body parts. The
// fixture loads the project, creates the cat, attaches the controller and runs one frame, so each
// of its tests starts with the animator already going. The last test needs no engine and checks
// only the table of durations.
constexpr double kFrame = 1.0 / 64;

// Holds each code once: a repeated one would reach the same clip twice and fail the test that
// wants a clip for each.
const int kCodes[] = {1,  2,  3,  5,  6,  7,  8,  12, 13, 14, 15, 16, 17, 18, 19, 20, 21,  22,  23,
                      24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 40, 41, 42, 100, 101, 6666};

class CatAnimationTest : public ::testing::Test {
protected:
    CatAnimationTest() : e(MACA_SOURCE_ASSETS) {
        SceneLoader::loadProject(e);
        cat = e.instantiate("Macka");
        cat->setName("MackaCela");
        animator = &e.addComponent<Animator>(*cat);
        animator->setController("anim/cat/cat.controller.json");
        run(kFrame);
    }
    void run(double seconds) {
        // Rounds to whole frames: 0.25 s is exactly 16, while 0.35 s is 22.4 and runs 22.
        for (long i = std::lround(seconds / kFrame); i > 0; --i) e.step(kFrame);
    }
    // The path starts below the cat's root. The result is dereferenced unchecked, so the part must
    // exist in the prefab.
    Transform& part(const char* path) { return *cat->transform().find(path); }
    // Switches to a code and lets the crossfade finish.
    void react(int code) {
        animator->setInteger("MackaAnimacija", code);
        run(0.25);
    }

    Engine e;
    GameObject* cat = nullptr;
    Animator* animator = nullptr;
};

TEST_F(CatAnimationTest, EveryCodeHasAClipOfItsOwn) {
    EXPECT_EQ(animator->currentStateName(), "Idle");
    std::map<std::string, int> codeOfClip;
    for (int code : kCodes) {
        react(code);
        EXPECT_FALSE(animator->isInTransition()) << code;
        const std::string clip = animator->currentClipName();
        EXPECT_FALSE(clip.empty()) << code;
        // Maps each clip to the first code that reached it. When emplace finds the clip already
        // there, `it` points to the earlier code and the message can name both.
        auto [it, fresh] = codeOfClip.emplace(clip, code);
        EXPECT_TRUE(fresh) << "codes " << it->second << " and " << code << " share " << clip;
    }
}

TEST_F(CatAnimationTest, SlapsLeanTheHeadOppositeWays) {
    react(25);
    run(0.35);  // mid-clip, counting the crossfade
    const float left = part("Body/Head").localEulerAngles().z;
    react(1);
    // With the crossfade, 1.25 s of code 1 lie between the slaps, so the second reading does not
    // begin from the pose of the first.
    run(1);
    react(26);
    run(0.35);
    const float right = part("Body/Head").localEulerAngles().z;
    EXPECT_GT(left, 8);  // counter-clockwise: the head leans toward screen-left
    // Relies on a signed angle: a lean of -10 degrees must read as -10, not as 350.
    EXPECT_LT(right, -8);
}

TEST_F(CatAnimationTest, JedeFloatOpensTheMouthWhateverPlays) {
    EXPECT_LT(part("Body/Head/Mouth").localScale().y, 0.01f);
    for (int code : {1, 24, 40}) {
        react(code);
        animator->setFloat("JedeFloat", 1);
        run(kFrame);
        EXPECT_GT(part("Body/Head/Mouth").localScale().y, 0.9f) << code;
        // Shut again before the next code, so that an open mouth there comes from setting the
        // parameter anew.
        animator->setFloat("JedeFloat", 0);
    }
}

TEST_F(CatAnimationTest, EatingAndTalkingOpenTheSameMouthTheWiderWins) {
    // The last two rows tell the larger value from a sum, which would be 1.1 in both. One frame
    // must be enough to reach it, without easing.
    const struct { float jede, prica, open; } cases[] = {{0, 0, 0}, {0, 1, 1}, {0.3f, 0.8f, 0.8f}, {0.9f, 0.2f, 0.9f}};
    for (const auto& c : cases) {
        animator->setFloat("JedeFloat", c.jede);
        animator->setFloat("PricanjeFloat", c.prica);
        run(kFrame);
        EXPECT_NEAR(part("Body/Head/Mouth").localScale().y, c.open, 1e-4) << c.jede << " " << c.prica;
    }
}

TEST_F(CatAnimationTest, SleepShutsTheLids) {
    react(42);
    float most = 0;
    for (int i = 0; i < 4 * 64; ++i) {
        run(kFrame);
        // Keeps the largest scale seen over 4 s, since the moment when the lids are down is not
        // fixed here.
        most = std::max(most, part("Body/Head/LidLeft").localScale().y);
    }
    EXPECT_GT(most, 0.9f);
}

TEST_F(CatAnimationTest, AnticsReturnToIdle) {
    for (const char* state : {"Stare", "Finger", "Hide", "Face", "HideMove", "Idel"}) {
        animator->play(state);
        run(kFrame);
        EXPECT_EQ(animator->currentStateName(), state);
        run(3);
        // Idel is a state apart from Idle, and where it stands after 3 s is left unchecked.
        if (std::string(state) != "Idel") {
            EXPECT_EQ(animator->currentStateName(), "Idle") << state;
        }
    }
}

TEST(CatAnimationDurations, CoverEveryCodeUpTo42) {
    std::ifstream in(std::string(MACA_SOURCE_ASSETS) + "/anim/cat/durations.json");
    const auto j = nlohmann::json::parse(in, nullptr, true, /*ignore_comments=*/true);
    const auto& d = j.at("DuzineAnimacije");
    // 43 entries cover the codes 0 to 42; 100, 101 and 6666 lie beyond the table.
    ASSERT_EQ(d.size(), 43u);
    for (const auto& v : d) EXPECT_GT(v.get<double>(), 0);
}

}  // namespace
