#pragma once
// Cat-vs-dog opened as a returning player sees it (the hints seen before), a way to tap either
// half of the screen, and a bot that plays as a player would: it looks at where the walkers are
// and taps the small one's side just in time for it to sail over the big one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/audio_source.h"
#include "engine/store/store.h"
#include "game/minigames/catvsdog/kontrola_watch_out.h"
#include "harness/test_game.h"

namespace watch_out_test {

// Stands in for the host bridge: keeps the scores the game hands over.
struct Dojava : engine::Component {
    std::vector<int> skorovi;
    static void describe(engine::Describe<Dojava>& d) { d.op("WatchOutScore", &Dojava::WatchOutScore); }
    void WatchOutScore(int s) { skorovi.push_back(s); }
};

// Plays by sight: the walkers' positions, nothing else.
class WatchOutBot {
public:
    explicit WatchOutBot(harness::TestGame& g) : g_(g) {}

    // One frame of play: look, maybe tap, and the frame runs (a press or a release runs it).
    void frame() {
        if (pressed_) {
            g_.release();
            pressed_ = false;
            return;
        }
        engine::GameObject* mali = g_.find("PasMali") ? g_.find("PasMali") : g_.find("MackaMala");
        engine::GameObject* veliki = g_.find("PasVeliki") ? g_.find("PasVeliki") : g_.find("MackaVeliki");
        if (mali && veliki) {
            const float xm = mali->transform().position().x, xv = veliki->transform().position().x;
            const float d = std::abs(xm - xv);
            const float brzina = (prosla_ - d) / static_cast<float>(harness::Driver::kFrame);  // closing speed
            prosla_ = d;
            // The walkers put back for a new encounter jump in one frame: trust a speed only
            // when two frames agree on it.
            const bool stalna = std::abs(brzina - proslaBrzina_) < 0.1f * std::abs(brzina);
            proslaBrzina_ = brzina;
            // Once they draw apart this encounter is over; the next pair may come.
            if (brzina < 0) skocio_ = false;
            if (!skocio_ && stalna && brzina > 0.5f && d / brzina <= kPredvidi) {
                skocio_ = true;
                tap(xm < xv);
                return;
            }
        }
        g_.frames(1);
    }
    // Presses one half of the screen; the press is read in the frame it runs.
    void tap(bool levo) {
        g_.pressAt({levo ? 130.0f : 410.0f, 420.0f});
        pressed_ = true;
    }
    // Plays until the run ends or `sekundi` have passed; the score it reached.
    int igraj(double sekundi, int doBroja = 1 << 30) {
        auto* k = kontrola();
        for (int f = 0; f < static_cast<int>(sekundi * 60) && k && !k->Kraj && k->broj < doBroja; ++f) frame();
        return k ? k->broj : 0;
    }
    game::KontrolaWatchOut* kontrola() {
        engine::GameObject* o = g_.find("Kontrola");
        return o ? o->getComponent<game::KontrolaWatchOut>() : nullptr;
    }

    // The small walker is highest 0.4 s after the tap: tap so that it is then over the big one.
    static constexpr float kPredvidi = 0.4f;

private:
    harness::TestGame& g_;
    float prosla_ = 0;
    float proslaBrzina_ = 0;
    bool skocio_ = false;
    bool pressed_ = false;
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
