#pragma once
// The main scene with the cat settled: the needs at chosen levels, her first wait over, and
// ways to read her pose and her sounds.
#include <gtest/gtest.h>

#include "engine/core/animation_animator.h"
#include "engine/core/audio_source.h"
#include "engine/store/store.h"
#include "game/cat/kontrola_macke.h"
#include "game/frame/hit_test.h"
#include "game/frame/sound_service.h"
#include "game/frame/store_keys.h"
#include "harness/test_game.h"
#include "../glavna_fixture.h"

namespace cat_test {

struct Needs {
    int sleep = 80, food = 80, clean = 80;  // play and style stay content
};

class CatFixture {
protected:
    void open(Needs n = {}) {
        engine::Store& s = g.store();
        s.setInt("EnergijaSpavacaSoba", n.sleep);
        s.setInt("EnergijaSobaIgra", 80);
        s.setInt("EnergijaSobaDress", 80);
        s.setInt("EnergijaKuhinja", n.food);
        s.setInt("EnergijaKupatilo", n.clean);
        s.setString("OstavljenDaSpava", "ne");
        for (const char* k : {"StaroVremeSpavacaSoba", "StaroVremeSobaIgra", "StaroVremeSobaDress", "StaroVremeKuhinja",
                              "StaroVremeKupatilo"})
            game::upisiVreme(s, k, g.clock().now());
        g.scene("glavna");
        quietAntics();
        g.frames(1);
        cat = g.find("KontrolaMacke")->getComponent<game::KontrolaMacke>();
        anim = g.find("MackaCela")->getComponent<engine::Animator>();
        zvuci = g.find("ZvuciSve")->getComponent<game::ZvuciSve>();
        ASSERT_TRUE(cat && anim && zvuci);
        // Whatever the scene asked of her at start has played out and her touches are back.
        for (int i = 0; i < 600 && (cat->isRoutineRunning("Cekaj") || !cat->mozeanimacija); ++i) g.frames(1);
        ASSERT_FALSE(cat->isRoutineRunning("Cekaj"));
        ASSERT_EQ(code(), 1);
    }
    void quietAntics() { glavna_fixture::bezAntika(g); }
    int code() const { return anim->getInteger("MackaAnimacija"); }
    bool playing(int i) const { return zvuci->Zvuci.at(static_cast<std::size_t>(i))->isPlaying(); }
    double now() { return g.engine().time().time; }
    // Runs frames until game time reaches t.
    void upTo(double t) {
        while (now() < t - 1e-6) g.frames(1);
    }
    // A point over nothing at all, as high up the screen as there is one: the room moves the
    // cat about, so it is looked for rather than fixed.
    engine::Vec2 emptySpace() {
        for (float y = 900; y > 100; y -= 20)
            for (float x : {270.0f, 200.0f, 340.0f, 130.0f, 410.0f})
                if (game::RaycastFunct(g.engine(), g.engine().mainCamera(), {x, y}, 50).empty()) return {x, y};
        ADD_FAILURE() << "no empty space on the screen";
        return {};
    }
    bool isOn(const char* name) { return g.engine().find(name) != nullptr; }

    harness::TestGame g;
    game::KontrolaMacke* cat = nullptr;
    engine::Animator* anim = nullptr;
    game::ZvuciSve* zvuci = nullptr;
};

}  // namespace cat_test
