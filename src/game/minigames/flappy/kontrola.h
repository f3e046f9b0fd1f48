#pragma once
// The flappy game: the cat flies right at a steady speed, falls, and each tap kicks her up; every
// gap between two poles passed is a point. Ten poles make an endless ring: each goes 35 units
// ahead once the cat is three poles past it.
#include <string>
#include <vector>

#include "engine/core/animation.h"
#include "engine/core/audio_source.h"
#include "engine/core/collider.h"
#include "engine/core/physics.h"
#include "engine/core/registry.h"
#include "engine/core/render.h"

namespace game {

class Kontrola : public engine::Component {
public:
    engine::GameObject* Ptica = nullptr;
    engine::GameObject* MajmunSlika = nullptr;
    engine::Collider* MajmunCol = nullptr;
    std::vector<engine::GameObject*> Bandere;
    std::vector<engine::GameObject*> Bombone;
    int KojaBandera = 0;
    int Predjeni = 0;
    int High = 0;
    float MaxSpeed = 6;
    bool PoceoIgru = false;
    bool Umro = false;
    bool Kraj = false;
    engine::TextRenderer* Broj = nullptr;
    engine::TextRenderer* ScoreText = nullptr;
    engine::TextRenderer* HighScoreText = nullptr;
    engine::GameObject* HUD = nullptr;
    engine::GameObject* PauzaMeni = nullptr;
    engine::GameObject* KrajEkran = nullptr;
    engine::GameObject* Objashnjenje = nullptr;
    engine::GameObject* voda = nullptr;
    engine::Animation* Pozadina = nullptr;
    engine::Animation* Pozadina2 = nullptr;
    engine::AudioSource* KlikZvuk = nullptr;
    engine::AudioSource* BonusZvuk = nullptr;
    engine::AudioSource* GameOverZvuk = nullptr;

    static constexpr float kPlafon = 5.2f;                     // no flap lifts her above this
    static constexpr float kUdarac = 13.0f;                    // a flap's impulse
    static constexpr float kPocetak = 7.0f;                    // the first tap's impulse
    static constexpr float kBrzina = 2.0f;                     // units a second to the right
    static constexpr float kKrug = 35.0f;                      // the ring of poles, ten poles apart
    static constexpr int kTabla = 1;                           // its game-services board
    static constexpr float kNajnize = -0.6f, kNajvise = 3.0f;  // a gap's height

    static void describe(engine::Describe<Kontrola>& d);
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;

    void PovecajBroj();
    void KrajIgre();
    void NaGore();
    void Pocni();

private:
    void pauza();
    engine::Rigidbody2D* telo() const;
    float nasumicnaVisina();
};

// A gap between two poles: scores once per pass (it rests 1.5 s after each).
class CollTrigger : public engine::Component {
public:
    bool moze = true;
    engine::GameObject* Dete = nullptr;  // the pole's treat, eaten as she passes
    static void describe(engine::Describe<CollTrigger>& d);
    void onTriggerEnter(engine::Collider& other) override;
};

// A pole or the ground: touching it ends the flight.
class Impact : public engine::Component {
public:
    static void describe(engine::Describe<Impact>& d);
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& c) override;
};

// Tilts the cat's picture with her climb and fall.
class KriviSe : public engine::Component {
public:
    static void describe(engine::Describe<KriviSe>& d);
    void fixedUpdate() override;
};

// The camera trails the cat, 1.5 units ahead of her, and never moves up or down.
class kameraPomeraj : public engine::Component {
public:
    engine::GameObject* igrac = nullptr;
    engine::GameObject* pom = nullptr;
    static void describe(engine::Describe<kameraPomeraj>& d);
    void start() override;
    void fixedUpdate() override;
};

}  // namespace game
