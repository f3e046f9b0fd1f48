#include "game/kitchen/ugasi_oblak_gladna_macka.h"

#include "engine/core/engine.h"

namespace game {

void ugasiOblakGladnaMacka::describe(engine::Describe<ugasiOblakGladnaMacka>& d) {
    MACA_FIELDS(d, upaliSvetlo, ugasiSvetlo, aktivan1, aktivan2);
}

void ugasiOblakGladnaMacka::onEnable() {
    aktivan1 = false;
    aktivan2 = false;
    auto prikazan = [](engine::GameObject* o) { return o && o->activeInHierarchy(); };
    if (prikazan(ugasiSvetlo)) aktivan1 = true;
    else if (prikazan(upaliSvetlo)) aktivan2 = true;
    // Only a switch that is showing is put away: one switched off while the bedroom is closed
    // would have nobody to bring it back.
    for (engine::GameObject* o : {upaliSvetlo, ugasiSvetlo})
        if (prikazan(o)) o->setActive(false);
    startRoutine(ugasiSe(), "UgasiSe");
}

engine::Routine ugasiOblakGladnaMacka::ugasiSe() {
    co_await engine::wait(kTrajanje);
    gameObject().setActive(false);
}

void ugasiOblakGladnaMacka::onDisable() {
    if (aktivan1) {
        aktivan1 = false;
        if (ugasiSvetlo) ugasiSvetlo->setActive(true);
    } else if (aktivan2) {
        aktivan2 = false;
        if (upaliSvetlo) upaliSvetlo->setActive(true);
    }
}

}  // namespace game
