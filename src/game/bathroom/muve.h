#pragma once
// The flies and the stink lines of a dirty cat, on the object "Muve". The cat shows the object
// when she is dirty; the bathroom fades the stink while she is scrubbed, sends the flies off
// when the shower comes, and takes the whole thing away after a complete wash.
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/render.h"

namespace game {

class RojMuva;

class Muve : public engine::Component {
public:
    // Set in the scene.
    std::vector<engine::SpriteRenderer*> stroka;  // the stink lines: they share one colour
    RojMuva* muve = nullptr;                      // the flies

    bool smanji = false;  // the stink is fading
    float brojac = 0;     // how far this fade has got, 0 to 1

    static void describe(engine::Describe<Muve>& d);
    void onEnable() override;
    void update() override;

    void Podesi();             // the flies and the stink as her stored cleanliness says
    void SmanjiStroku();       // the stink starts fading (again from this frame)
    void StaniSmanjiStroku();  // and stops
    void SmanjiMuve();         // the flies are gone; their buzz stops a little later
    void UgasiMuve();          // the whole thing goes
    float alfaStroke() const { return boja_.a; }

private:
    void oboji(engine::Color c);
    engine::Color boja_{1, 1, 1, 1};
};

}  // namespace game
