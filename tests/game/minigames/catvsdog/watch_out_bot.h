#pragma once
// A bot that plays cat-vs-dog as a player would: it looks at where the walkers are and taps the
// small one's side just in time for it to sail over the big one. It sees object positions only
// and acts through the harness's pointer. Tests and benchmarks share it.
#include <cmath>
#include <string>
#include <vector>

#include "game/minigames/catvsdog/kontrola_watch_out.h"
#include "harness/test_game.h"

namespace watch_out_test {

// Plays by sight: the walkers' positions, nothing else.
class WatchOutBot {
public:
    explicit WatchOutBot(harness::TestGame& g) : g_(g) {}

    // One frame of play: look, maybe tap, and the frame runs (a press or a release runs it).
    void frame() {
        if (pressed_) {
            g_.release();
            pressed_ = false;
            zapisi("release");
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
        zapisi("frames 1");
    }
    // Presses one half of the screen; the press is read in the frame it runs.
    void tap(bool levo) {
        const engine::Vec2 p{levo ? 130.0f : 410.0f, 420.0f};
        g_.pressAt(p);
        pressed_ = true;
        zapisi("press " + std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)));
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

    // What it did, as lines of a script that replays the run (frames joined up).
    std::vector<std::string>* skripta = nullptr;

private:
    void zapisi(const std::string& red) {
        if (!skripta) return;
        if (red == "frames 1" && !skripta->empty() && skripta->back().rfind("frames ", 0) == 0) {
            skripta->back() = "frames " + std::to_string(std::stoi(skripta->back().substr(7)) + 1);
            return;
        }
        skripta->push_back(red);
    }
    harness::TestGame& g_;
    float prosla_ = 0;
    float proslaBrzina_ = 0;
    bool skocio_ = false;
    bool pressed_ = false;
};

}  // namespace watch_out_test
