#pragma once
// The shared mini-game screens on their own, without a game: the first scene held still (its
// hand-over to the main scene switched off) with the prefabs hung on its camera, as a game
// scene hangs them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "game/frame/shared_flags.h"
#include "game/minigames/arcade/ekrani.h"
#include "harness/test_game.h"

namespace arcade_fixture {

// Stands in for a bridge object: writes down every message it hears.
class Slusalac : public engine::Component {
public:
    std::vector<std::string> poruke;
    static void describe(engine::Describe<Slusalac>& d) {
        d.op("FlurryDogadjaj", &Slusalac::tekst<0>);
        d.op("Reklame", &Slusalac::tekst<1>);
        d.op("SkloniChartboost", &Slusalac::bez<2>);
        d.op("ProveraInterneta", &Slusalac::bez<3>);
        d.op("ProveriStrelice", &Slusalac::bez<4>);
        d.op("CallGameOver", &Slusalac::bez<5>);
        d.op("Pauziraj", &Slusalac::bez<6>);
        d.op("LogujSenaLeaderBord", &Slusalac::bez<7>);
        d.op("OtkljucajAch", &Slusalac::broj);
        d.op("ProverioGoogle", &Slusalac::tekst<8>);
        d.op("SkorZaFlappy", &Slusalac::skor<9>);
        d.op("SkorZaFoodDrop", &Slusalac::skor<10>);
    }
    static constexpr const char* kImena[] = {
        "FlurryDogadjaj",  "Reklame",      "SkloniChartboost", "ProveraInterneta",
        "ProveriStrelice", "CallGameOver", "Pauziraj",         "LogujSenaLeaderBord",
        "ProverioGoogle",  "SkorZaFlappy", "SkorZaFoodDrop"};
    template <int I>
    void tekst(const std::string& t) {
        poruke.push_back(std::string(kImena[I]) + " " + t);
    }
    template <int I>
    void bez() {
        poruke.push_back(kImena[I]);
    }
    template <int I>
    void skor(int s) {
        poruke.push_back(std::string(kImena[I]) + " " + std::to_string(s));
    }
    void broj(int i) { poruke.push_back("OtkljucajAch " + std::to_string(i)); }
};

inline Slusalac& slusalac(harness::TestGame& g, const std::string& ime) {
    if (!g.engine().registry().find("Slusalac")) g.engine().registry().add<Slusalac>("Slusalac");
    engine::GameObject& o = g.engine().createObject(ime);
    // The bridges live across scene loads.
    g.engine().markDontDestroyOnLoad(o);
    return g.engine().addComponent<Slusalac>(o);
}

class Kit : public ::testing::Test {
protected:
    void SetUp() override {
        g = std::make_unique<harness::TestGame>();
        // Held still: with its bridge off, nothing shows the loader that would leave the scene.
        g->launchFirst();
        g->engine().findIncludingInactive("Komunikacija")->setActive(false);
        cam = g->engine().mainCamera();
        hud = &g->engine().createObject("HUD");
        pauza = g->engine().instantiate("arcade/PauseEkran", &cam->gameObject());
        kraj = g->engine().instantiate("arcade/KrajEkran", &cam->gameObject());
        pauza->getComponent<game::PauseScript>()->HUD = hud;
        g->frames(1);
    }
    void TearDown() override { game::KomunikacijaFlags::Chartboost = false; }
    void pauziraj() {
        g->engine().time().timeScale = 0;
        hud->setActive(false);
        pauza->setActive(true);
        g->frames(1);
    }
    std::unique_ptr<harness::TestGame> g;
    engine::Camera* cam = nullptr;
    engine::GameObject* hud = nullptr;
    engine::GameObject* pauza = nullptr;
    engine::GameObject* kraj = nullptr;
};

}  // namespace arcade_fixture
