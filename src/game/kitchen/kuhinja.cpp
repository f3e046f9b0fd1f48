#include "game/kitchen/kuhinja.h"

#include "game/frame/shared_flags.h"

namespace game {

void kuhinja::describe(engine::Describe<kuhinja>& d) { MACA_FIELDS(d, slotovi) }

void kuhinja::onEnable() {
    KontrolaMackeFlags::Kuhinja = true;
    // In list order, in this one frame: every plate has drawn before any plate checks the others.
    for (auto* s : slotovi)
        if (s) s->setActive(true);
}

void kuhinja::onDisable() {
    for (auto* s : slotovi)
        if (s) s->setActive(false);
    KontrolaMackeFlags::Kuhinja = false;
}

}  // namespace game
