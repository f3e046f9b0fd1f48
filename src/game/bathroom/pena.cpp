/*
 * Handles falling water in two ways. A foam blob hit by a drop is retired at once, then slides and
 * fades in update until it destroys itself; the surface below copies a splash template, no more
 * often than razmak allows.
 */
#include "game/bathroom/pena.h"

#include <algorithm>

#include "engine/core/collider.h"
#include "engine/core/engine.h"
#include "engine/core/render.h"

namespace game {

void proveraKolizijePena::describe(engine::Describe<proveraKolizijePena>& d) { MACA_FIELDS(d, trajanje, pad); }

void proveraKolizijePena::onParticleCollision(engine::GameObject&) {
    // Only the first drop counts: a later one would read alfa_ from a half-faded colour.
    if (ispran_) return;
    ispran_ = true;
    // From this moment she has one blob less: nothing may count it or be hit by it again.
    gameObject().setTag("Untagged");
    if (auto* c = gameObject().getComponent<engine::Collider>()) c->setEnabled(false);
    if (auto* r = gameObject().getComponent<engine::SpriteRenderer>()) alfa_ = r->color.a;
    if (trajanje <= 0) engine().destroy(&gameObject());
}

void proveraKolizijePena::update() {
    if (!ispran_) return;
    const float dt = engine().time().deltaTime;
    vreme_ += dt;
    engine::Transform& t = transform();
    const engine::Vec3 p = t.position();
    // The slide is spread evenly over the fade: with pad 0.2 and trajanje 0.25, a frame of 0.05 s
    // lowers the blob by 0.04.
    t.setPosition({p.x, p.y - pad * dt / trajanje, p.z});
    if (auto* r = gameObject().getComponent<engine::SpriteRenderer>())
        r->color.a = alfa_ * std::max(0.0f, 1.0f - vreme_ / trajanje);
    if (vreme_ >= trajanje) engine().destroy(&gameObject());
}

void proveraKolzije::describe(engine::Describe<proveraKolzije>& d) { MACA_FIELDS(d, splash, razmak); }

void proveraKolzije::onParticleCollision(engine::GameObject& other) {
    if (!splash) return;
    const double sad = engine().time().time;
    // With razmak 0.1, a drop 0.04 s after the last splash makes none and does not restart the
    // wait.
    if (razmak > 0 && sad - poslednje_ < razmak) return;
    poslednje_ = sad;
    engine::GameObject* s = engine().instantiate(*splash, gameObject().parent());
    if (!s) return;
    s->transform().setPosition({other.transform().position().x, transform().position().y, 0.6f});
    s->transform().setLocalEulerAngles(transform().eulerAngles());
    s->setActive(true);
}

}  // namespace game
