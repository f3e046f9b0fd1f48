#pragma once
// A stand-in for the host bridge "Komunikacija": it writes down what the board games tell it.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "harness/test_game.h"

namespace most_test {

class Most : public engine::Component {
public:
    std::vector<std::string> poruke;
    static void describe(engine::Describe<Most>& d) {
        d.op("SkorZaMastermind", &Most::skor);
        d.op("Reklame", &Most::reklame);
        d.op("FlurryDogadjaj", &Most::dogadjaj);
        d.op("SkloniChartboost", &Most::skloni);
    }
    void skor(int s) { poruke.push_back("SkorZaMastermind " + std::to_string(s)); }
    void reklame(const std::string& t) { poruke.push_back("Reklame " + t); }
    void dogadjaj(const std::string& t) { poruke.push_back("FlurryDogadjaj " + t); }
    void skloni() { poruke.push_back("SkloniChartboost"); }
    int koliko(const std::string& p) const {
        int n = 0;
        for (const auto& x : poruke) n += x == p;
        return n;
    }
};

// The bridge lives across scene loads, as the real one does.
inline Most& most(harness::TestGame& g) {
    if (!g.engine().registry().find("Most")) g.engine().registry().add<Most>("Most");
    engine::GameObject& o = g.engine().createObject("Komunikacija");
    g.engine().markDontDestroyOnLoad(o);
    return g.engine().addComponent<Most>(o);
}

}  // namespace most_test
