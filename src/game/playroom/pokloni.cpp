/*
 * Both components work from onEnable: one leaves a single randomly drawn child active, the other
 * starts a timed routine that switches its own object off.
 */
#include "game/playroom/pokloni.h"

#include "engine/core/engine.h"

namespace game {

// With no children it returns before the draw, so range never gets an empty span.
void Pokloni::onEnable() {
    const auto& deca = gameObject().children();
    if (deca.empty()) return;
    const int izabran = engine().random().range(0, static_cast<int>(deca.size()));
    for (std::size_t i = 0; i < deca.size(); ++i) deca[i]->setActive(static_cast<int>(i) == izabran);
}

void UgasiPoklone::describe(engine::Describe<UgasiPoklone>& d) { MACA_FIELDS(d, vreme) }

void UgasiPoklone::onEnable() {
    startRoutine(
        [](UgasiPoklone* self) -> engine::Routine {
            co_await engine::wait(self->vreme);
            self->gameObject().setActive(false);
        }(this),
        "UgasiPoklon");
}

}  // namespace game
