#pragma once
// Cat-vs-dog, on the object "Kontrola": encounters of a big and a small walker coming at each
// other along the ground. A tap on a side makes that side's walker jump; the small one must not
// touch the big one. An encounter with a tap that the run survives for a second scores.
#include <string>
#include <vector>

#include "engine/core/audio_source.h"
#include "engine/core/registry.h"
#include "engine/core/render.h"

namespace game {

class KontrolaWatchOut : public engine::Component {
public:
    MACA_OP_NAMES(KrajJedne, Poginuo)

    // The movers that carry the left and the right walkers.
    engine::GameObject* Levo = nullptr;
    engine::GameObject* Desno = nullptr;
    // 0 big on the left, 1 small on the left, 2 big on the right, 3 small on the right.
    std::vector<engine::GameObject*> Delovi;
    bool LevoVeliki = false;
    int BrojKlikaLevo = 0;
    int BrojKlikaDesno = 0;
    int broj = 0;
    engine::TextRenderer* Brojka = nullptr;
    float Brzina = 0.06f;
    float Mnozi = 50;
    bool Kraj = false;
    std::vector<engine::Color> Boje;
    int BojaPoRedu = 0;
    engine::SpriteRenderer* Belo = nullptr;
    engine::SpriteRenderer* Sivo = nullptr;
    engine::SpriteRenderer* Belo2 = nullptr;
    engine::SpriteRenderer* Sivo2 = nullptr;
    engine::GameObject* PrvaPozadina = nullptr;
    engine::GameObject* DrugaPozadina = nullptr;
    bool prva = true;
    engine::AudioSource* GameOver = nullptr;
    engine::AudioSource* Jump = nullptr;
    engine::TextRenderer* ScoreText = nullptr;
    engine::TextRenderer* HighscoreText = nullptr;
    engine::GameObject* KrajEkran = nullptr;
    engine::GameObject* PauzaEkran = nullptr;
    engine::GameObject* HUD = nullptr;

    static constexpr const char* kNajbolji = "HighScoreWatch";
    static constexpr float kPocetakX = 2.55f;  // where the walkers start, either side of the middle
    static constexpr float kTlo = -1.5f;       // the movers' height
    static constexpr int kBoja = 8;            // colours the cycle goes through

    static void describe(engine::Describe<KontrolaWatchOut>& d);
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onApplicationPause(bool paused) override;

    // Messages of the encounter's triggers and of the small walker's hit.
    void KrajJedne();
    void Poginuo();
    // Both pause the game under its pause screen (the instructions call them).
    void palimPauzu();
    void PAUSE();

    void PustiLevoVeliki();
    void PustiDesnoVeliki();
    void VratiPozicije();
    void PromeniBoju();
    // A tap on one side: that side's walker of this encounter jumps, once per encounter.
    void kliknuo(bool levo);

    // The pause before the next encounter, shorter as the score grows.
    static double pauzaPosle(int broj);
    // The walker of this encounter on one side (an index of Delovi).
    int naStrani(bool levo) const;
    bool pauzirano() const;

private:
    engine::Routine ProveriSkok();
    engine::Routine SledecaSusret();
    void prikaziSusret(bool levoVeliki);
    void koracaj(engine::GameObject* mover, float ciljX, float korak);
    engine::RoutineHandle sledeci_;
    // The pause screen was up when this frame began: a back key now is the pause screen's own.
    bool pauzaBila_ = false;
};

}  // namespace game
