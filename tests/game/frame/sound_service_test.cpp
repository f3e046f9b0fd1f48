// The sound service on the real main scene: starting, not restarting, stopping all but the flies.
#include <gtest/gtest.h>

#include "engine/core/audio_source.h"
#include "game/frame/sound_service.h"
#include "harness/test_game.h"

namespace {

// Each test gets its own game with the main scene loaded and one frame run. The list belongs to
// that scene, so the pointer is good only while the scene is loaded.
class SoundService : public ::testing::Test {
protected:
    void SetUp() override {
        g.scene("glavna");
        g.frames(1);
        zvuci = g.find("ZvuciSve")->getComponent<game::ZvuciSve>();
        ASSERT_NE(zvuci, nullptr);
    }
    // An index past the list throws instead of reading beyond it.
    engine::AudioSource& src(int i) { return *zvuci->Zvuci.at(static_cast<std::size_t>(i)); }
    harness::TestGame g;
    game::ZvuciSve* zvuci = nullptr;
};

TEST_F(SoundService, HasADistinctLoadedClipForEveryIndexAndLoopsWhereTheSceneSays) {
    // Fatal on a mismatch, because the indices below run up to 33.
    ASSERT_EQ(zvuci->Zvuci.size(), 34u);
    for (int i : {6, 10, 12, 14, 19}) EXPECT_TRUE(src(i).loop) << i;
    for (int i : {0, 2, 9, 13, 33}) EXPECT_FALSE(src(i).loop) << i;
    for (int i = 0; i < 34; ++i) {
        ASSERT_TRUE(src(i).clip()) << i;
        EXPECT_GT(src(i).clipLength(), 0.03) << i;
        // Each clip is compared with all those before it, so two entries sharing one clip fail
        // with both indices named.
        for (int k = 0; k < i; ++k) EXPECT_NE(src(i).clip(), src(k).clip()) << i << " and " << k;
    }
}

TEST_F(SoundService, PlayingASoundThatPlaysDoesNotRestartIt) {
    g.engine().send("ZvuciSve", "PustiZvuk", 13);
    g.wait(0.3);
    // The id tells one start of a sound from the next: the same id means the same run, a larger
    // one a new start. The time backs this up, going on from about 0.3 s or falling back below it.
    const uint64_t id = src(13).playId();
    const double t = src(13).time();
    g.engine().send("ZvuciSve", "PustiZvuk", 13);
    EXPECT_EQ(src(13).playId(), id);
    EXPECT_GE(src(13).time(), t);
    // Stop-then-play starts it again from the beginning.
    zvuci->ZaustaviZvuk();
    zvuci->PustiZvuk(13);
    EXPECT_GT(src(13).playId(), id);
    EXPECT_LT(src(13).time(), t);
}

TEST_F(SoundService, StoppingEverythingLeavesTheFliesBuzzing) {
    // Two loops and a one-shot play together; ZaustaviZvuk ends 10 and 0, while 14 goes on until
    // it is stopped by its own index.
    zvuci->PustiLoop(14);
    zvuci->PustiLoop(10);
    zvuci->PustiZvuk(0);
    zvuci->ZaustaviZvuk();
    EXPECT_TRUE(src(14).isPlaying());
    EXPECT_FALSE(src(10).isPlaying());
    EXPECT_FALSE(src(0).isPlaying());
    zvuci->ZaustaviLoop(14);
    EXPECT_FALSE(src(14).isPlaying());
    zvuci->PustiZvuk(99);  // past the list: logged, nothing else
    EXPECT_TRUE(g.logged("PustiZvuk: no sound 99"));
}

TEST(SoundHolder, PlayingOneSilencesEveryOtherLoopsIncluded) {
    harness::TestGame g;
    g.scene("glavna");
    engine::GameObject& holder = g.engine().createObject("Holder");
    auto& z = g.engine().addComponent<game::ZvuciSkripta>(holder);
    // Only the first source loops. The holder's list keeps plain pointers to components that
    // belong to the child objects.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& o = g.engine().createObject("s" + std::to_string(i), &holder);
        auto& s = g.engine().addComponent<engine::AudioSource>(o);
        s.setClipPath(i == 0 ? "sounds/purr_loop.json" : "sounds/mrrp.json");
        s.loop = i == 0;
        z.Zvuci.push_back(&s);
    }
    g.frames(1);
    z.PustiLoop(0);
    z.PustiZvuk(1);
    // A loop doesn't run out by itself, so its silence comes from the second sound's start.
    EXPECT_FALSE(z.Zvuci[0]->isPlaying());
    EXPECT_TRUE(z.Zvuci[1]->isPlaying());
    EXPECT_TRUE(holder.dontDestroyOnLoad());  // the holder lives across scene loads
}

}  // namespace
