#pragma once
// A bot that plays cat-vs-spikes by sight: where the cat is (and so how fast she goes), which
// spikes of the wall ahead stand out of it, and where the ceiling and the floor are. Each frame
// it weighs tapping now against waiting, by flying both futures forward. It acts through the
// space bar only. Tests and benchmarks share it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/minigames/catvsspikes/kontrola_ribe.h"
#include "game/minigames/catvsspikes/prepreke_levo_desno.h"
#include "harness/test_game.h"

namespace spikes_test {

class SpikesBot {
public:
    // What a player learns of the game by playing it.
    static constexpr float kZid = 2.07f;       // her centre when she touches a wall
    static constexpr float kOpasno = 1.72f;    // from here on a spike of the wall can reach her
    static constexpr float kSkriven = 2.575f;  // a spike inside its wall
    static constexpr float kDohvat = 0.47f;    // a spike this close in height touches her
    static constexpr float kPlafon = 3.8f;     // her height at the ceiling's and floor's spikes
    static constexpr float kG = 12, kSkok = 5;
    static constexpr float kIspod = 0.5f;    // she hovers from this far under her target
    static constexpr float kSigurno = 3.3f;  // targets stay this far from the middle

    explicit SpikesBot(harness::TestGame& g) : g_(g) {}

    void frame() {
        engine::GameObject* m = g_.find("Macka");
        if (!m) {
            korak();
            return;
        }
        const engine::Vec3 p = m->transform().position();
        // She moves in physics steps: a position belongs to the step that made it.
        const double sada = g_.engine().time().fixedTime;
        const float dt = static_cast<float>(sada - proslo_);
        if (vidjena_ && dt > 0) v_ = {(p.x - prosla_.x) / dt, (p.y - prosla_.y) / dt};
        const bool imaProslu = vidjena_ && (dt > 0 || v_.x != 0);
        const engine::Vec2 v = v_;
        if (dt > 0 || !vidjena_) {
            prosla_ = p.xy();
            proslo_ = sada;
        }
        vidjena_ = true;
        if (!pocela_) {  // the first tap starts the run
            pocela_ = true;
            tap();
            return;
        }
        if (!imaProslu || std::abs(v.x) < 1.0f) {
            korak();
            return;
        }
        const bool desno = v.x > 0;
        const std::vector<float> siljci = napolju(desno);
        const float cilj = izaberi(siljci);
        Stanje s{p.x, p.y, v.x, v.y};
        const float saSkokom = proba(s, true, cilj, siljci);
        const float bez = proba(s, false, cilj, siljci);
        // A tap is worth it when waiting would crash, or when it clearly lands her nearer the
        // target; small gains are left alone, or she would climb away tap by tap.
        const bool vrediSkok = bez >= 50 ? saSkokom < bez : (saSkokom < bez - 0.15f && p.y < cilj + 0.3f);
        if (vrediSkok) {
            tap();
            return;
        }
        korak();
    }

    // Plays until the run ends or `sekundi` have passed; the score it reached.
    int igraj(double sekundi, int doBroja = 1 << 30) {
        auto* k = kontrola();
        for (int f = 0;
             f < static_cast<int>(sekundi * 60) && k && !game::KontrolaRibe::KrajIgre && k->progress < doBroja; ++f)
            frame();
        return k ? k->progress : 0;
    }
    game::KontrolaRibe* kontrola() {
        engine::GameObject* o = g_.find("Macka");
        return o ? o->getComponent<game::KontrolaRibe>() : nullptr;
    }

    // What it did, as lines of a script that replays the run (frames joined up).
    std::vector<std::string>* skripta = nullptr;

private:
    struct Stanje {
        float x, y, vx, vy;
    };

    // The space bar: the press is read in the first of its two frames.
    void tap() {
        g_.key(engine::Key::Space);
        zapisi("key space");
    }

    // The heights of the spikes that stand out of (or are coming out of) a wall.
    std::vector<float> napolju(bool desno) {
        std::vector<float> out;
        for (int i = 0; i < game::PreprekeLevoDesno::kNajvise; ++i) {
            engine::GameObject* s = g_.find(std::string(desno ? "PreprekaDesno" : "PreprekaLevo") + std::to_string(i));
            if (!s) continue;
            const engine::Vec3 q = s->transform().position();
            if (std::abs(q.x) < kSkriven - 0.01f) out.push_back(q.y);
        }
        return out;
    }
    // The middle of the widest free band of the wall ahead, a little low: she rises as she
    // bounces off.
    static float izaberi(const std::vector<float>& siljci) {
        std::vector<float> y = siljci;
        std::sort(y.begin(), y.end());
        float najbolji = 0, sirina = -1, od = -kSigurno;
        auto probaj = [&](float a, float b) {
            if (b - a > sirina) {
                sirina = b - a;
                najbolji = (a + b) / 2;
            }
        };
        for (float s : y) {
            probaj(od, s - kDohvat);
            od = s + kDohvat;
        }
        probaj(od, kSigurno);
        return najbolji - 0.08f;
    }
    static bool udara(float x, float y, const std::vector<float>& siljci) {
        if (std::abs(y) > kPlafon - 0.15f) return true;
        if (std::abs(x) < kOpasno) return false;
        for (float s : siljci)
            if (std::abs(y - s) < kDohvat) return true;
        return false;
    }
    // Flies one future forward: tap now or not, then hover about the target until she has
    // bounced off the wall ahead. Lower is better: a crash costs most, then the miss.
    static float proba(Stanje s, bool skociSad, float cilj, const std::vector<float>& siljci) {
        const float dt = 1.0f / 60.0f;
        const float smer = s.vx > 0 ? 1.0f : -1.0f;
        float posle = -1;  // time since the bounce
        float promasaj = 0;
        bool skace = skociSad;  // a tap is felt a frame after it is made
        for (int i = 0; i < 150; ++i) {
            s.y += s.vy * dt - 0.5f * kG * dt * dt;
            s.vy -= kG * dt;
            s.x += s.vx * dt;
            if (skace) s.vy = kSkok;
            skace = i > 0 && s.vy < 0 && s.y < cilj - kIspod;
            if (posle < 0 && s.x * smer >= kZid) {
                posle = 0;
                s.vx = -s.vx;
                s.vy = 2;
                promasaj = std::abs(s.y - cilj);
            }
            if (udara(s.x, s.y, siljci)) return 100.0f - static_cast<float>(i) * 0.1f;
            if (posle >= 0 && (posle += dt) > 0.12f) break;
        }
        return promasaj;
    }

    void korak() {
        g_.frames(1);
        if (!skripta) return;
        if (!skripta->empty() && skripta->back().rfind("frames ", 0) == 0)
            skripta->back() = "frames " + std::to_string(std::stoi(skripta->back().substr(7)) + 1);
        else skripta->push_back("frames 1");
    }
    void zapisi(const std::string& red) {
        if (skripta) skripta->push_back(red);
    }
    harness::TestGame& g_;
    engine::Vec2 prosla_{};
    bool vidjena_ = false;
    bool pocela_ = false;
    double proslo_ = 0;
    engine::Vec2 v_{};
};

}  // namespace spikes_test
