#include "game/minigames/catvsspikes/destroy_effect.h"

#include "engine/core/engine.h"

namespace game {

void DestroyEffect::describe(engine::Describe<DestroyEffect>& d) { MACA_FIELDS(d, brzina) }

// From the moment it appears: a bubble is laid, and it goes by itself.
void DestroyEffect::awake() {
    emituj = false;
    invoke("Nestani", kZivi, [this] {
        emituj = true;
        engine().destroy(&gameObject());
    });
}

void DestroyEffect::update() { transform().setPosition(transform().position() + brzina * engine().time().deltaTime); }

}  // namespace game
