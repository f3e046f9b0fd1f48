#pragma once
// The cat's material. She is a rig of sprites rather than one picture, so her colour is the
// material colour of every sprite under her body; the animations colour the sprites themselves,
// so a tint here never fights a clip.
#include "engine/core/component.h"

namespace game {

class MaterijalMacke {
public:
    explicit MaterijalMacke(engine::GameObject* telo = nullptr) : telo_(telo) {}

    engine::Color boja() const { return boja_; }
    // Every sprite under the body, hidden parts too (an open mouth shown mid-tint blushes with her).
    void postavi(engine::Color c);
    // One step of a blend from the present colour toward `cilj` by the fraction t.
    void pretapaj(engine::Color cilj, float t) { postavi(engine::Color::lerp(boja_, cilj, t)); }

private:
    engine::GameObject* telo_;
    engine::Color boja_ = engine::Color::white();
};

}  // namespace game
