/*
 * Loads the scene from start, at once or from a routine that waits first.
 */
#include "game/frame/scene_change.h"

#include "engine/core/engine.h"

namespace game {

void UcitajScenu::describe(engine::Describe<UcitajScenu>& d) { MACA_FIELDS(d, scena, posle); }

void UcitajScenu::start() {
    if (posle <= 0) {
        engine().loadScene(scena);
        return;
    }
    // The pointer is a parameter, which the coroutine frame copies; a capture would dangle once
    // this temporary lambda is destroyed.
    startRoutine(
        [](UcitajScenu* self) -> engine::Routine {
            co_await engine::wait(self->posle);
            self->engine().loadScene(self->scena);
        }(this),
        "Ucitaj");
}

}  // namespace game
