/*
 * Turns physics contacts, a jump's landing and a background being enabled into messages and colour
 * changes. A hit, an area reached and a landing all report to "Kontrola", the hit as Poginuo and
 * the other two as KrajJedne. The hit also sends its position to "PustiEfekat", which moves its
 * burst there and restarts it.
 */
#include "game/minigames/catvsdog/susret.h"

#include "engine/core/camera.h"
#include "engine/core/engine.h"

namespace game {

void TriggerMali::describe(engine::Describe<TriggerMali>& d) { MACA_FIELDS(d, Efekat, Sprajt); }

void TriggerMali::onTriggerEnter(engine::Collider& other) {
    // Any name containing "Veliki" counts, so a copy with a suffix still hits; other colliders
    // leave the walker as it was.
    if (other.gameObject().name().find("Veliki") == std::string::npos) return;
    engine::Engine& e = engine();
    if (Efekat) Efekat->setActive(true);
    if (Sprajt) Sprajt->setActive(false);
    e.send("Kontrola", KontrolaWatchOut::Op::Poginuo);
    e.send("PustiEfekat", PustiEfekat::Op::PustiEff, transform().position());
    gameObject().setActive(false);
}

void SkriptaOpet::onTriggerEnter(engine::Collider&) { engine().send("Kontrola", KontrolaWatchOut::Op::KrajJedne); }

void ZavrshioSkok::describe(engine::Describe<ZavrshioSkok>& d) { MACA_OPS(d, Hop) }

void ZavrshioSkok::Hop() { engine().send("Kontrola", KontrolaWatchOut::Op::KrajJedne); }

void PustiEfekat::describe(engine::Describe<PustiEfekat>& d) { MACA_OPS(d, PustiEff) }

void PustiEfekat::PustiEff(engine::Vec3 gde) {
    // Without a child there is no burst to move, and child(0) below needs one.
    if (transform().childCount() == 0) return;
    engine::GameObject& prasak = transform().child(0).gameObject();
    prasak.transform().setPosition(gde);
    // Switched off first so that its clip starts again even if it was still showing.
    prasak.setActive(false);
    prasak.setActive(true);
}

void BojaNeba::describe(engine::Describe<BojaNeba>& d) { MACA_FIELDS(d, boja, tekst, bojaTeksta); }

void BojaNeba::onEnable() {
    if (engine::Camera* k = engine().mainCamera()) k->backgroundColor = boja;
    if (tekst) tekst->color = bojaTeksta;
}

}  // namespace game
