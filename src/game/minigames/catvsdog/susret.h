#pragma once
// The small pieces of a cat-vs-dog encounter: the small walker's hit, the areas and the landing
// that end an encounter, and the hit's burst.
#include "engine/core/collider.h"
#include "engine/core/registry.h"
#include "game/minigames/catvsdog/kontrola_watch_out.h"
#include "engine/core/render.h"

namespace game {

// On each small walker: touching a big one ("Veliki" in its name) is the end of the run.
class TriggerMali : public engine::Component {
public:
    engine::GameObject* Efekat = nullptr;  // the hit's flash
    engine::GameObject* Sprajt = nullptr;  // the small walker's picture

    static void describe(engine::Describe<TriggerMali>& d);
    void onTriggerEnter(engine::Collider& other) override;
};

// An area the small walker reaches once the two have passed each other: the encounter is over.
class SkriptaOpet : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;
};

// On a walker: its jump clip calls Hop as it lands, which ends the encounter.
class ZavrshioSkok : public engine::Component {
public:
    static void describe(engine::Describe<ZavrshioSkok>& d);
    void Hop();
};

// On "PustiEfekat": its first child is the burst, moved to where the hit was and switched on.
class PustiEfekat : public engine::Component {
public:
    MACA_OP_NAMES(PustiEff)

    static void describe(engine::Describe<PustiEfekat>& d);
    void PustiEff(engine::Vec3 gde);
};

// On each of the two backgrounds: the sky is the main camera's own colour (nothing to paint),
// and a background that shows gives the sky its colour, and the score a colour that reads on it.
class BojaNeba : public engine::Component {
public:
    engine::Color boja{0.75f, 0.9f, 0.97f, 1};
    engine::TextRenderer* tekst = nullptr;
    engine::Color bojaTeksta{0.29f, 0.18f, 0.16f, 1};

    static void describe(engine::Describe<BojaNeba>& d);
    void onEnable() override;
};

}  // namespace game
