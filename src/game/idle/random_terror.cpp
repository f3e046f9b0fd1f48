#include "game/idle/random_terror.h"

#include "engine/core/engine.h"
#include "engine/store/store.h"

namespace game {

void RandomTerror::describe(engine::Describe<RandomTerror>& d) {
    MACA_FIELDS(d, scene, animator);
    MACA_OPS(d, Idel, Stare, Finger, Hide, Face, HideMove);
}

void RandomTerror::start() {
    colliders.clear();
    gameObject().getComponentsInChildren(colliders, /*includeInactive=*/true);
    zapoceo_ = true;
    startRoutine(antike(), "Antike");
}

void RandomTerror::onEnable() {
    // Routines end when the cat is switched off; she picks up again when she comes back.
    if (zapoceo_ && !isRoutineRunning("Antike")) startRoutine(antike(), "Antike");
}

void RandomTerror::update() {
    curTime += engine().time().deltaTime;
    // Another reaction cut the antic short, so its clip will never call Idel: let her be touched.
    if (uAntici_ && animator && animator->getInteger("MackaAnimacija") != kAntika) dodir(true);
}

engine::Routine RandomTerror::antike() {
    cd = 5;
    for (;;) {
        co_await engine::wait(0.1);
        if (!mozeAntika()) continue;
        // She must still be idle half a second later: between two reactions in a row she passes
        // through idle for a moment, and an antic must not land there.
        co_await engine::wait(0.5);
        if (mozeAntika()) izaberiAntiku();
    }
}

bool RandomTerror::mozeAntika() const {
    if (!scene || !scene->activeInHierarchy()) return false;
    if (curTime <= cd) return false;
    if (const engine::Store* s = engine().store(); s && s->getInt("odelo") != 0) return false;
    if (!animator || animator->getInteger("MackaAnimacija") != kMirna) return false;
    return animator->currentClipName() == kIdlePoza;
}

void RandomTerror::izaberiAntiku() {
    int i = oldIndex;
    while (i == oldIndex) i = engine().random().range(0, 5);
    pustiAntiku(i);
}

void RandomTerror::pustiAntiku(int i) {
    if (i < 0 || i > 4) return;
    dodir(false);
    if (animator) {
        animator->setInteger("MackaAnimacija", kAntika);
        animator->setTrigger(kAntike[i]);
    }
    oldIndex = i;
    curTime = 0;
    cd = static_cast<float>(engine().random().range(15, 30));
}

void RandomTerror::Idel() {
    if (animator) animator->setInteger("MackaAnimacija", kMirna);
    dodir(true);
}

void RandomTerror::dodir(bool on) {
    for (engine::Collider* c : colliders)
        if (c) c->setEnabled(on);
    uAntici_ = !on;
}

}  // namespace game
