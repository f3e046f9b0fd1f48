#pragma once
// What the jump game's platforms, bones and scenery do by themselves: switch platforms slide
// together, platforms and pickups that drop out of sight below the camera go back to their
// holders, clouds and background pieces jump 100 units up to be met again, bones fly to her
// on a curve when the magnet catches them, and the sky darkens as she climbs.
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/render.h"

namespace game {

// A switch platform: slides towards its position for the switches' shared state.
class PrekidacPlatforma : public engine::Component {
public:
    std::vector<float> Pozicije{-1.8f, 0.0f, 1.8f};
    bool Kontra = false;
    static void describe(engine::Describe<PrekidacPlatforma>& d);
    void update() override;
    void PromeniStanje();  // a landing: the holder advances the state
};

// On a platform's picture, two levels below the pooled object.
class ObicnaSprite : public engine::Component {
public:
    void onBecameInvisible() override;
};

// On a pooled object with a picture of its own.
class Platt : public engine::Component {
public:
    void onBecameInvisible() override;
};

// A cloud's picture: asks its cloud to move up once the camera has left it below.
class OblakSprite : public engine::Component {
public:
    void onBecameInvisible() override;
};

// A background piece: the same, whether or not the run is over.
class PozadinskiDelovi : public engine::Component {
public:
    void onBecameInvisible() override;
};

class Oblak : public engine::Component {
public:
    float Pomak = 100;
    static void describe(engine::Describe<Oblak>& d);
    void IdiGore();
};

// A bone. Met near her it is simply taken; met by the magnet's field it first swings away,
// then curves in to her.
class Koska : public engine::Component {
public:
    engine::GameObject* Kuche = nullptr;
    bool PokupioTeBre = false;
    float StartX = 0, StartY = 0, ControllX = 0, ControllY = 0, EndX = 0, EndY = 0, CurveX = 0, CurveY = 0;
    float BezierTime = 0;
    static void describe(engine::Describe<Koska>& d);
    void onEnable() override;
    void update() override;
    void PokupioTe(engine::GameObject* kuche);
    void PokupioTeBezMagnet();

private:
    void uzeta();
};

// The holder of bones: hears of every bone taken (the game counts none).
class SveKoske : public engine::Component {
public:
    static void describe(engine::Describe<SveKoske>& d);
    void PovecajBrojKoski() {}
};

// A group of bones (and perhaps a magnet) that the scene places along the climb: once the
// camera has left it well below, it moves `Pomak` up and shows everything again.
class GrupaKoski : public engine::Component {
public:
    float Pomak = 100;
    static void describe(engine::Describe<GrupaKoski>& d);
    void lateUpdate() override;
    void IdiGore();
};

// The sky behind the climb: its colour follows the height through `Boje` at `Visine`; stars
// fade in as it darkens and the clouds fade out.
class NeboJump : public engine::Component {
public:
    std::vector<float> Visine;
    std::vector<engine::Color> Boje;
    engine::GameObject* Zvezde = nullptr;
    engine::GameObject* Oblaci = nullptr;
    float ZvezdeOd = 350, ZvezdeDo = 700;
    static void describe(engine::Describe<NeboJump>& d);
    void start() override;
    void lateUpdate() override;
    engine::Color boja(float y) const;

private:
    void providnost(engine::GameObject* o, float a);
    float poslednja_ = -1e9f;
};

// Pooled things are laid again and again: each time one is switched on, its animator starts
// from its resting state (a cracked platform whole again, a spring at rest).
class PonoviAnimaciju : public engine::Component {
public:
    std::string Stanje;
    static void describe(engine::Describe<PonoviAnimaciju>& d);
    void onEnable() override;
};

}  // namespace game
