#pragma once
// Whether a press and a release make a swipe, and which way the finger went.
#include "engine/core/math.h"

namespace game {

enum class Svajp { Nema, Ulevo, Udesno, Dole, Gore };

// A swipe is a move of more than a fifth of the screen's width (`sirina`, pixels), up and down
// too, so a tall screen needs no longer stroke than a short one. Sideways wins when the finger
// went both ways. Screen points have their origin at the bottom-left.
Svajp ispitajSvajp(engine::Vec2 pocetak, engine::Vec2 kraj, float sirina);

}  // namespace game
