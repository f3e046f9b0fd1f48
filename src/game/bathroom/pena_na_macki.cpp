/*
 * Tracks the foam blobs through weak references, so a blob destroyed elsewhere needs no sign-off
 * here. An entry counts while its object lives and still has the foam tag; rinsing removes the
 * tag, so a fading blob drops out early.
 */
#include "game/bathroom/pena_na_macki.h"

#include <algorithm>

#include "engine/core/collider.h"

namespace game {

bool PenaNaMacki::jePena(engine::GameObject* o) { return o && !o->destroyed() && o->compareTag(kTag); }

void PenaNaMacki::procisti() {
    std::erase_if(pene_, [](const engine::WeakObject& w) { return !jePena(w.get()); });
}

void PenaNaMacki::dodaj(engine::GameObject* blob) {
    if (blob) pene_.emplace_back(blob);
}

engine::GameObject* PenaNaMacki::najbliza(engine::Vec2 p, float razmak) {
    engine::GameObject* najbliza = nullptr;
    // Compares squared distances: razmak 0.5 starts the limit at 0.25, and each nearer blob
    // tightens it.
    float najmanje = razmak * razmak;
    for (auto& w : pene_) {
        engine::GameObject* o = w.get();
        if (!jePena(o)) continue;
        const engine::Vec2 d = o->transform().position().xy() - p;
        const float d2 = d.dot(d);
        if (d2 > najmanje) continue;
        najmanje = d2;
        najbliza = o;
    }
    return najbliza;
}

int PenaNaMacki::broj() {
    procisti();
    return static_cast<int>(pene_.size());
}

void PenaNaMacki::kontakti(bool ukljuceni) {
    // Must come first: the loop uses w.get() without a null check.
    procisti();
    for (auto& w : pene_)
        if (auto* c = w.get()->getComponent<engine::Collider>()) c->setEnabled(ukljuceni);
}

}  // namespace game
