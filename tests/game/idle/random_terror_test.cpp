// The cat's idle antics in the real main scene: when they happen, that they never repeat, and that
// she cannot be touched while one plays.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/animation_animator.h"
#include "game/frame/hit_test.h"
#include "game/idle/random_terror.h"
#include "harness/test_game.h"

namespace {

// Animator state names. A new antic has to be added here, or nextAntic passes over it as an
// ordinary state.
const std::set<std::string> kAntike = {"Stare", "Finger", "Hide", "Face", "HideMove"};
// These are both the objects to aim at and the names a hit should return, so touchEveryPart keeps
// this order.
const char* const kKontakti[] = {"GlavaKol", "LevaRukaKol", "DesnaRukaKol", "StomakKol", "NogaKol"};

class Antike : public ::testing::Test {
protected:
    // The game is built in the initializer list, so the seed has to be in its options by then;
    // options is static because no member exists yet.
    explicit Antike(uint64_t seed = 12345) : g(options(seed)) {}
    static harness::TestGameOptions options(uint64_t seed) {
        harness::TestGameOptions o;
        o.seed = seed;
        return o;
    }
    void open(int odelo = 0) {
        // Stored before the scene loads, so that she is already dressed when its objects start.
        g.store().setInt("odelo", odelo);
        g.scene("glavna");
        g.frames(1);
        anim = g.find("MackaCela")->getComponent<engine::Animator>();
    }
    // Runs until the cat's animator enters an antic's state; its name, or empty after `seconds`.
    std::string nextAntic(double seconds = 40) {
        for (int i = 0; i < seconds * 60; ++i) {
            const std::string before = anim->currentStateName();
            g.frames(1);
            const std::string now = anim->currentStateName();
            // Only a change of state counts. An antic already playing when the call begins is not
            // reported again, so repeated calls give successive antics.
            if (now != before && kAntike.count(now)) return now;
        }
        return {};
    }
    int code() const { return anim->getInteger("MackaAnimacija"); }
    // What a finger on that part of the cat meets, as the cat's own hit-test casts it.
    std::string touch(const char* part) {
        // A part with no screen point yields a text that equals neither a contact name nor the
        // empty string, so a missing part cannot pass as an untouchable one.
        auto p = g.screenPoint(part);
        return p ? game::RaycastFunct(g.engine(), g.engine().mainCamera(), *p, 50)
                 : "no point for " + std::string(part);
    }
    std::vector<std::string> touchEveryPart() {
        std::vector<std::string> hits;
        for (const char* k : kKontakti) hits.push_back(touch(k));
        return hits;
    }

    harness::TestGame g;
    engine::Animator* anim = nullptr;
};

struct Prilika {
    const char* what;
    int odelo;
    const char* roomButton;  // tapped first; empty: stay in the play room
    bool antic;
    friend std::ostream& operator<<(std::ostream& os, const Prilika& p) { return os << p.what; }
};

class KadaAntike : public Antike, public ::testing::WithParamInterface<Prilika> {};

TEST_P(KadaAntike, OnlyInThePlayRoomAndWithoutAnOutfit) {
    const Prilika& c = GetParam();
    open(c.odelo);
    if (*c.roomButton) {
        ASSERT_TRUE(g.tap(c.roomButton));
    }
    const std::string a = nextAntic(60);
    EXPECT_EQ(!a.empty(), c.antic) << c.what << ": " << a;
    if (!c.antic) {
        // The animator's code is checked as well as the state names, in case an antic was set
        // without entering a state listed above.
        EXPECT_NE(code(), game::RandomTerror::kAntika) << c.what;
    }
}

// Cases are named by index because the descriptions contain spaces, which test names may not.
INSTANTIATE_TEST_SUITE_P(Cases, KadaAntike,
                         ::testing::Values(Prilika{"left alone", 0, "", true},
                                           Prilika{"wearing an outfit", 3, "", false},
                                           Prilika{"in the bathroom", 0, "DugmeKupatilo", false}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(Antike, NeverTheSameTwiceInARowAndEveryOneComesUp) {
    open();
    std::vector<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const std::string a = nextAntic();
        ASSERT_FALSE(a.empty()) << "antic " << i << " never came";
        if (!seen.empty()) {
            EXPECT_NE(a, seen.back()) << "antic " << i;
        }
        seen.push_back(a);
    }
    // Twenty antics under the fixed default seed must cover the whole set; changing the seed or
    // the order of random draws could leave one out.
    EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()), kAntike);
}

class PrvaAntika : public Antike, public ::testing::WithParamInterface<uint64_t> {
protected:
    PrvaAntika() : Antike(GetParam()) {}
};

TEST_P(PrvaAntika, IsNeverStare) {
    open();
    const std::string a = nextAntic(10);  // the routine starts with a 5 s cool-down
    EXPECT_FALSE(a.empty());
    EXPECT_NE(a, "Stare");
}

// The end of the range is excluded: seeds 1 to 12.
INSTANTIATE_TEST_SUITE_P(Seeds, PrvaAntika, ::testing::Range<uint64_t>(1, 13));

// How an antic can end: its clip calls Idel, someone sends Idel, or another reaction cuts in.
enum class Kraj { ClipEnds, IdelSent, OtherReaction };
std::ostream& operator<<(std::ostream& os, Kraj k) {
    return os << (k == Kraj::ClipEnds ? "the clip ends" : k == Kraj::IdelSent ? "Idel sent" : "another reaction");
}

class KrajAntike : public Antike, public ::testing::WithParamInterface<Kraj> {};

TEST_P(KrajAntike, NoPartOfHerCanBeTouchedUntilTheAnticEnds) {
    open();
    const std::vector<std::string> idle = touchEveryPart();
    // Each part must answer with its own name first, or the empty hits during the antic would
    // prove nothing.
    for (std::size_t i = 0; i < idle.size(); ++i) EXPECT_EQ(idle[i], kKontakti[i]);

    ASSERT_FALSE(nextAntic().empty());
    EXPECT_EQ(code(), game::RandomTerror::kAntika);
    for (const std::string& hit : touchEveryPart()) EXPECT_EQ(hit, "");

    switch (GetParam()) {
        case Kraj::ClipEnds: g.wait(2.6); break;  // the longest antic lasts 2.5 s
        // No frame is run after the message, so the code and the contact areas must be back by the
        // time send returns.
        case Kraj::IdelSent: g.engine().send("MackaCela", "Idel"); break;
        case Kraj::OtherReaction:
            // Stands in for another reaction by writing its code straight into the animator; the
            // frame after it lets the antic notice that it was cut short.
            anim->setInteger("MackaAnimacija", 24);
            g.frames(1);
            break;
    }
    // An antic that is cut short must leave the newcomer's 24 alone; resetting to kMirna here
    // would cancel the reaction that replaced it.
    EXPECT_EQ(code(), GetParam() == Kraj::OtherReaction ? 24 : game::RandomTerror::kMirna);
    // However it ended, all five contact areas must answer as they did before the antic.
    EXPECT_EQ(touchEveryPart(), idle);
}

INSTANTIATE_TEST_SUITE_P(Ends, KrajAntike, ::testing::Values(Kraj::ClipEnds, Kraj::IdelSent, Kraj::OtherReaction));

}  // namespace
