#pragma once
// Cat-vs-spikes opened for a test; the bot that plays it is in spikes_bot.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/audio_source.h"
#include "engine/core/physics.h"
#include "engine/store/store.h"
#include "game/minigames/catvsspikes/kontrola_ribe.h"
#include "game/minigames/catvsspikes/prepreke_levo_desno.h"
#include "harness/test_game.h"
#include "game/minigames/catvsspikes/spikes_bot.h"

namespace spikes_test {

// Stands in for the host bridge: keeps the scores the game hands over, and takes the analytics
// events the end of a run reports.
struct Dojava : engine::Component {
    std::vector<int> skorovi;
    static void describe(engine::Describe<Dojava>& d) {
        d.op("ScorezaCatSpikes", &Dojava::ScorezaCatSpikes);
        d.op("FlurryDogadjaj", &Dojava::FlurryDogadjaj);
    }
    void ScorezaCatSpikes(int s) { skorovi.push_back(s); }
    void FlurryDogadjaj(const std::string&) {}
};

class SpikesFixture {
protected:
    explicit SpikesFixture(harness::TestGameOptions o = {}) : g(o) {}

    void open() {
        g.store().setString("jezik", "Engleski");
        g.scene("CatSpikes");
        g.frames(2);
        macka = g.find("Macka");
        ASSERT_TRUE(macka);
        k = macka->getComponent<game::KontrolaRibe>();
        rb = macka->getComponent<engine::Rigidbody2D>();
        prepreke = g.find("Prepreke")->getComponent<game::PreprekeLevoDesno>();
    }
    void tap() { g.key(engine::Key::Space); }
    Dojava& dojava() {
        if (!g.engine().registry().of<Dojava>()) g.engine().registry().add<Dojava>("TestDojavaSpikes");
        engine::GameObject& o = g.engine().createObject("Komunikacija");
        return g.engine().addComponent<Dojava>(o);
    }
    uint64_t plays(const char* zvuk) { return g.find(zvuk)->getComponent<engine::AudioSource>()->playId(); }
    // How many spikes of a wall stand out now.
    int van(bool desno) {
        int n = 0;
        for (int i = 0; i < 11; ++i)
            if (auto* s = g.find(std::string(desno ? "PreprekaDesno" : "PreprekaLevo") + std::to_string(i)))
                n += std::abs(s->transform().position().x) < SpikesBot::kSkriven - 0.01f ? 1 : 0;
        return n;
    }

    harness::TestGame g;
    engine::GameObject* macka = nullptr;
    game::KontrolaRibe* k = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    game::PreprekeLevoDesno* prepreke = nullptr;
};

}  // namespace spikes_test
