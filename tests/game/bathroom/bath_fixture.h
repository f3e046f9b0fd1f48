#pragma once
// The main scene opened on the bathroom with a cat as dirty as a test asks, and the player's
// hands: the sponge and the shower taken, moved over her and put down.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/animation_animator.h"
#include "engine/core/audio_source.h"
#include "engine/store/store.h"
#include "game/bathroom/kupatilo.h"
#include "game/bathroom/muve.h"
#include "game/cat/kontrola_macke.h"
#include "game/frame/shared_flags.h"
#include "game/frame/sound_service.h"
#include "game/frame/store_keys.h"
#include "harness/test_game.h"
#include "../glavna_fixture.h"

namespace bath_test {

using F = game::KontrolaMackeFlags;

class BathFixture : public ::testing::Test {
protected:
    void otvori(int cistoca = 20) {
        glavna_fixture::otvori(g, 80, cistoca);
        muveIzPrefaba();
        g.wait(0.5);
        ASSERT_TRUE(g.tap("DugmeKupatilo"));
        g.wait(0.2);
        kupatilo = g.find("KupatiloSoba")->getComponent<game::Kupatilo>();
        anim = g.find("MackaCela")->getComponent<engine::Animator>();
        zvuci = g.find("ZvuciSve")->getComponent<game::ZvuciSve>();
        ASSERT_TRUE(kupatilo && anim && zvuci);
    }

    // The flies' object of the main scene as its prefab makes it, for as long as the scene file
    // still holds an empty placeholder.
    void muveIzPrefaba() {
        engine::Engine& e = g.engine();
        engine::GameObject* staro = e.findIncludingInactive("/Muve");
        if (staro && staro->getComponent<game::Muve>()) return;
        const bool bilo = staro && staro->activeSelf();
        engine::GameObject* novo = e.instantiate("glavna/Muve");
        ASSERT_TRUE(novo);
        novo->setActive(false);
        g.find("KontrolaMacke")->getComponent<game::KontrolaMacke>()->Muve = novo;
        if (staro) e.destroy(staro);
        if (bilo) novo->setActive(true);
    }

    // Screen pixels of a world point (the main camera shows 10 units at 96 px each).
    static engine::Vec2 ekran(float x, float y) { return {270 + 96 * x, 480 + 96 * y}; }

    void uzmi(const char* sta) { ASSERT_TRUE(g.press(sta)) << g.lastError(); }
    void do_(float x, float y) { g.moveTo(ekran(x, y)); }
    // Back and forth over her, a frame a step, from row y0 to row y1.
    void preko(float y0, float y1, int redova, float x0 = -0.75f, float x1 = 0.75f, float korak = 0.06f) {
        for (int r = 0; r < redova; ++r) {
            const float y = redova > 1 ? y0 + (y1 - y0) * static_cast<float>(r) / static_cast<float>(redova - 1) : y0;
            const float a = r % 2 ? x1 : x0, b = r % 2 ? x0 : x1;
            const int n = static_cast<int>(std::abs(b - a) / korak);
            for (int i = 0; i <= n; ++i) do_(a + (b - a) * static_cast<float>(i) / static_cast<float>(n), y);
        }
    }
    void izribaj() { preko(-1.6f, 1.7f, 12); }
    // The shower over all of her, twice, so that no blob escapes it.
    void isperi() {
        for (int k = 0; k < 2; ++k) preko(2.3f, -1.0f, 16, -1.1f, 1.1f, 0.04f);
    }
    void pusti() { g.release(); }

    int kod() const { return anim->getInteger("MackaAnimacija"); }
    bool svira(int i) const { return zvuci->Zvuci.at(static_cast<std::size_t>(i))->isPlaying(); }
    int pena() { return static_cast<int>(g.engine().findAllWithTag("penatag").size()); }
    bool vidi(const std::string& path) {
        engine::GameObject* o = g.engine().findIncludingInactive(path);
        return o && o->activeInHierarchy();
    }
    int energija() { return g.store().getInt("EnergijaKupatilo"); }

    harness::TestGame g;
    game::Kupatilo* kupatilo = nullptr;
    engine::Animator* anim = nullptr;
    game::ZvuciSve* zvuci = nullptr;
};

}  // namespace bath_test
