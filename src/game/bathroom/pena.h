#pragma once
// What the shower's water does where it lands: on a foam blob it washes the blob away, on the
// surface under the cat it splashes.
#include "engine/core/registry.h"

namespace game {

// On each foam blob. Hit by water it stops being foam at once and slides off as it fades.
class proveraKolizijePena : public engine::Component {
public:
    float trajanje = 0.25f;  // seconds the washed blob takes to go
    float pad = 0.2f;        // how far it slides down meanwhile

    static void describe(engine::Describe<proveraKolizijePena>& d);
    void onParticleCollision(engine::GameObject& other) override;
    void update() override;
    bool ispran() const { return ispran_; }

private:
    bool ispran_ = false;
    float vreme_ = 0;
    float alfa_ = 1;
};

// On the surface the water falls on: the drops that land make splashes below the shower.
class proveraKolzije : public engine::Component {
public:
    engine::GameObject* splash = nullptr;  // the splash template
    // Seconds between two splashes. The drops all splash at one spot, below the shower, and a
    // picture for each of them would pile into a dark blot; 0 gives every drop its own.
    float razmak = 0;

    static void describe(engine::Describe<proveraKolzije>& d);
    void onParticleCollision(engine::GameObject& other) override;

private:
    double poslednje_ = -1e9;  // game time of the last splash
};

}  // namespace game
