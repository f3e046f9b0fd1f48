#pragma once
// The main scene with a content cat, the piano room open, and ways to touch its keys with any
// finger and to count the notes each key has sounded.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/animation_animator.h"
#include "engine/core/audio_source.h"
#include "engine/store/store.h"
#include "game/frame/store_keys.h"
#include "game/piano/sviranje_soba.h"
#include "harness/test_game.h"
#include "../glavna_fixture.h"

namespace piano_test {

class PianoFixture {
protected:
    explicit PianoFixture(harness::TestGameOptions o = {}) : g(o) {}

    void openScene() {
        glavna_fixture::otvori(g);
        g.wait(0.6);  // past the splash
        anim = g.find("MackaCela")->getComponent<engine::Animator>();
    }
    void openPiano() {
        openScene();
        ASSERT_TRUE(g.tap("DugmeKlavirSoba"));
        g.wait(0.5);
        ASSERT_TRUE(g.find("KlavirSoba"));
        soba = g.find("KlavirSoba")->getComponent<game::SviranjeSoba>();
        ASSERT_TRUE(soba);
    }

    static std::string key(int n) { return "Nota" + std::to_string(n); }
    engine::Vec2 at(int n) {
        auto p = g.screenPoint(key(n));
        EXPECT_TRUE(p) << g.lastError();
        return p.value_or(engine::Vec2{});
    }
    engine::AudioSource& note(int n) { return *g.find(key(n))->getComponent<engine::AudioSource>(); }
    // Every time a key's note has started, from the first.
    uint64_t plays(int n) { return note(n).playId(); }
    // What the key shows: its pressed look and not its released one.
    bool lit(int n) {
        engine::GameObject* k = g.find(key(n));
        const bool pressed = k->transform().find("Pritisnuta")->gameObject().activeSelf();
        const bool released = k->transform().find("Pustena")->gameObject().activeSelf();
        EXPECT_NE(pressed, released) << key(n);
        return pressed;
    }
    int litCount() {
        int c = 0;
        for (int n = 1; n <= soba->brojDirki(); ++n) c += lit(n) ? 1 : 0;
        return c;
    }

    void fingerDown(int finger, engine::Vec2 p) {
        g.engine().input().touchDown(finger, p);
        g.frames(1);
    }
    void fingerMove(int finger, engine::Vec2 p) {
        g.engine().input().touchMove(finger, p);
        g.frames(1);
    }
    void fingerUp(int finger, engine::Vec2 p) {
        g.engine().input().touchUp(finger, p);
        g.frames(1);
    }
    double now() { return g.engine().time().time; }

    harness::TestGame g;
    game::SviranjeSoba* soba = nullptr;
    engine::Animator* anim = nullptr;
};

}  // namespace piano_test
