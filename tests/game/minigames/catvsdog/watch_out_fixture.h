#pragma once
// Cat-vs-dog opened as a returning player sees it (the hints seen before) and a way to tap either
// half of the screen; the bot that plays it is in watch_out_bot.h.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/audio_source.h"
#include "engine/store/store.h"
#include "game/minigames/catvsdog/kontrola_watch_out.h"
#include "harness/test_game.h"
#include "game/minigames/catvsdog/watch_out_bot.h"

namespace watch_out_test {

// Stands in for the host bridge: keeps the scores the game hands over, and takes the analytics
// events the end of a run reports.
struct Dojava : engine::Component {
    std::vector<int> skorovi;
    static void describe(engine::Describe<Dojava>& d) {
        d.op("WatchOutScore", &Dojava::WatchOutScore);
        d.op("FlurryDogadjaj", &Dojava::FlurryDogadjaj);
    }
    void WatchOutScore(int s) { skorovi.push_back(s); }
    void FlurryDogadjaj(const std::string&) {}
};

class WatchOutFixture {
protected:
    explicit WatchOutFixture(harness::TestGameOptions o = {}) : g(o) {}

    // The scene with the hints already seen: one tap on "tap to start" begins the game.
    void open(bool vidjeno = true) {
        g.store().setString("jezik", "Engleski");
        if (vidjeno) g.store().setString("tutWatch", "aa");
        g.scene("watchOut");
        g.frames(2);
    }
    void begin() {
        open();
        g.pressAt({270, 600});
        g.frames(1);
        g.release();
        g.frames(2);
        ASSERT_TRUE(g.find("Kontrola"));
        k = g.find("Kontrola")->getComponent<game::KontrolaWatchOut>();
        ASSERT_TRUE(k);
    }
    // A press and release on one half of the screen.
    void tapSide(bool levo) {
        g.pressAt({levo ? 130.0f : 410.0f, 420.0f});
        g.frames(1);
        g.release();
        g.frames(1);
    }
    bool smallOnLeft() { return !k->LevoVeliki; }
    Dojava& dojava() {
        if (!g.engine().registry().of<Dojava>()) g.engine().registry().add<Dojava>("TestDojava");
        engine::GameObject& o = g.engine().createObject("Komunikacija");
        return g.engine().addComponent<Dojava>(o);
    }
    uint64_t plays(const char* zvuk) { return g.find(zvuk)->getComponent<engine::AudioSource>()->playId(); }

    harness::TestGame g;
    game::KontrolaWatchOut* k = nullptr;
};

}  // namespace watch_out_test
