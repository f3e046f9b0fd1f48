#include "game/pet/zatamnjenje_panela.h"

#include "engine/core/object.h"

namespace game {

void ZatamnjenjePanela::describe(engine::Describe<ZatamnjenjePanela>& d) { MACA_FIELDS(d, paneli, zavesa); }

bool ZatamnjenjePanela::otvorenPanel() const {
    for (const auto* p : paneli)
        if (p && p->activeInHierarchy() && p->transform().childCount() > 0) return true;
    return false;
}

void ZatamnjenjePanela::start() { lateUpdate(); }

// After the frame's updates, so a panel opened by this frame's tap is dimmed behind at once.
void ZatamnjenjePanela::lateUpdate() {
    if (!zavesa) return;
    const bool open = otvorenPanel();
    if (zavesa->activeSelf() != open) zavesa->setActive(open);
}

}  // namespace game
