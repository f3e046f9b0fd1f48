/*
 * Small independent behaviours that react to engine callbacks and mostly change the state of their
 * own object or of a nearby one. Some start a delay when switched on and then hide or destroy the
 * object, some set its renderer's layer, and some place it relative to another object. They don't
 * call one another; the links between them and the rest of the game are shared flags, one written
 * by glavnaSoba and one read by UgasiCaleta.
 */
#include "game/frame/small_components.h"
#include "game/minigames/jump/pudla.h"

#include "engine/core/engine.h"
#include "game/frame/shared_flags.h"

namespace game {

void UgasiGameObjekatNaVreme::describe(engine::Describe<UgasiGameObjekatNaVreme>& d) { MACA_FIELDS(d, vreme); }

void UgasiGameObjekatNaVreme::onEnable() {
    // The component goes in as an argument, not a capture: a coroutine copies its parameters into
    // its own frame, while captures would die with the temporary lambda before the wait ends.
    startRoutine(
        [](UgasiGameObjekatNaVreme* self) -> engine::Routine {
            co_await engine::wait(self->vreme);
            self->gameObject().setActive(false);
        }(this),
        "Ugasi");
}

void UgasiSe::onEnable() {
    startRoutine(
        [](UgasiSe* self) -> engine::Routine {
            co_await engine::wait(0.55);
            self->gameObject().setActive(false);
        }(this),
        "Ugasi");
}

void ugasiMehurice::describe(engine::Describe<ugasiMehurice>& d) { MACA_FIELDS(d, vreme) }

void ugasiMehurice::onEnable() { engine().destroy(&gameObject(), vreme); }

void LayerSetter::start() {
    auto* r = gameObject().getComponent<engine::Renderer>();
    if (!r) return;
    r->sortingLayer = layerName();
    // The order is written only when a subclass opts in, as maska does; otherwise the renderer
    // keeps the order it had.
    if (setsOrder()) r->sortingOrder = order();
}

void Crop::describe(engine::Describe<Crop>& d) { MACA_FIELDS(d, pom) }

void maska::describe(engine::Describe<maska>& d) { MACA_FIELDS(d, imeLayera, no_sortingLayer); }

void glavnaSoba::onEnable() { KontrolaMackeFlags::GlavnaSoba = true; }
void glavnaSoba::onDisable() { KontrolaMackeFlags::GlavnaSoba = false; }

void UgasiCaleta::describe(engine::Describe<UgasiCaleta>& d) { MACA_FIELDS(d, kamera) }

void UgasiCaleta::onBecameInvisible() {
    if (Pudla::Mrtav) return;
    engine::Camera* cam = kamera ? kamera : engine().mainCamera();
    if (!cam) return;
    // With the camera at y 10, a platform at y 7 goes on to be switched off, while one at y 12, or
    // exactly at 10, stays.
    if (cam->transform().position().y <= transform().position().y) return;  // left at the top: keep
    engine::GameObject* parent = gameObject().parent();
    if (!parent || parent->destroyed()) {
        log("UgasiCaleta: the platform of " + name() + " is already gone");
        return;
    }
    parent->setActive(false);
}

void SmoothFollow2D::describe(engine::Describe<SmoothFollow2D>& d) { MACA_FIELDS(d, target, smoothTime, pomeraj); }

void SmoothFollow2D::update() {
    if (!target) return;
    engine::Vec3 p = transform().position();
    // The offset is subtracted, so with the target at x 10 and pomeraj 2 the object settles at x
    // 8. velocity_ carries the spring's speed from one frame to the next; y and z are written back
    // unchanged.
    p.x = engine::smoothDamp(p.x, target->transform().position().x - pomeraj, velocity_, smoothTime,
                             engine().time().deltaTime);
    transform().setPosition(p);
}

}  // namespace game

namespace game {

void PrikaciNa::describe(engine::Describe<PrikaciNa>& d) { MACA_FIELDS(d, roditelj) }

void PrikaciNa::awake() {
    if (roditelj) transform().setParent(&roditelj->transform(), false);
}

}  // namespace game

namespace game {

void PokaziNaDugme::describe(engine::Describe<PokaziNaDugme>& d) { MACA_FIELDS(d, dugme, pomeraj); }

// Places the hint at once, without waiting for the next lateUpdate call.
void PokaziNaDugme::onEnable() { lateUpdate(); }

void PokaziNaDugme::lateUpdate() {
    if (!dugme) return;
    const engine::Vec3 b = dugme->transform().position();
    gameObject().transform().setPosition({b.x + pomeraj.x, b.y + pomeraj.y, b.z + pomeraj.z});
}

}  // namespace game
