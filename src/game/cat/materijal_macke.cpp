/*
 * Keeps one tint and copies it onto each sprite renderer of the body.
 */
#include "game/cat/materijal_macke.h"

#include <vector>

#include "engine/core/render.h"

namespace game {

void MaterijalMacke::postavi(engine::Color c) {
    boja_ = c;
    // Without a body the colour is still stored, so blends keep advancing.
    if (!telo_) return;
    std::vector<engine::SpriteRenderer*> delovi;
    telo_->getComponentsInChildren(delovi, /*includeInactive=*/true);
    for (auto* d : delovi) d->material.color = c;
}

}  // namespace game
