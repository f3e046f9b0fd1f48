#include "game/bathroom/mlaz_vode.h"

#include <cmath>

#include "engine/core/engine.h"
#include "game/frame/sound_service.h"

namespace game {

void MlazVode::describe(engine::Describe<MlazVode>& d) { MACA_FIELDS(d, tus, otvor, pravac); }

void MlazVode::onEnable() {
    // Drops left in the air when the water was turned off do not hang there for the next time.
    if (auto* ps = gameObject().getComponent<engine::ParticleSystem>()) ps->clear();
    prati();
}

void MlazVode::lateUpdate() { prati(); }

void MlazVode::prati() {
    if (!tus) return;
    const engine::Affine& m = tus->transform().worldMatrix();
    const engine::Vec3 gde = m.apply(otvor);
    const engine::Vec3 kuda = m.applyVector({pravac.x, pravac.y, 0});
    engine::Transform& t = transform();
    t.setPosition(gde);
    // An emitter sprays along its own up, so its turn is the water's direction less a quarter.
    const float ugao = std::atan2(kuda.y, kuda.x) / engine::kDeg2Rad - 90.0f;
    const engine::Transform* roditelj = t.parent();
    t.setLocalEulerAngles({0, 0, ugao - (roditelj ? roditelj->eulerAngles().z : 0.0f)});
}

void VodaSlavine::describe(engine::Describe<VodaSlavine>& d) { MACA_FIELDS(d, zvuci, zvuk, mlaz); }

void VodaSlavine::update() {
    auto* lista = dynamic_cast<SoundList*>(zvuci);
    if (!mlaz || !lista) return;
    const auto& izvori = lista->sounds();
    const bool tece = zvuk >= 0 && zvuk < static_cast<int>(izvori.size()) && izvori[static_cast<std::size_t>(zvuk)] &&
        izvori[static_cast<std::size_t>(zvuk)]->isPlaying();
    if (mlaz->activeSelf() != tece) mlaz->setActive(tece);
}

void PrasakCestica::describe(engine::Describe<PrasakCestica>& d) { MACA_FIELDS(d, broj) }

void PrasakCestica::onEnable() {
    auto* ps = gameObject().getComponent<engine::ParticleSystem>();
    if (!ps) return;
    ps->stop();
    ps->emit(broj);
}

}  // namespace game
