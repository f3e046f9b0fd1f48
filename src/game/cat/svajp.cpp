/*
 * Judges a stroke by its two end points alone, not its path.
 */
#include "game/cat/svajp.h"

namespace game {

Svajp ispitajSvajp(engine::Vec2 pocetak, engine::Vec2 kraj, float sirina) {
    const float a = sirina / 5.0f;
    const float dx = pocetak.x - kraj.x;
    const float dy = pocetak.y - kraj.y;
    // With sirina 1000, dx 250 and dy 900 give Ulevo; exactly 200 is too short.
    if (dx > a) return Svajp::Ulevo;
    if (dx < -a) return Svajp::Udesno;
    if (dy > a) return Svajp::Dole;
    if (dy < -a) return Svajp::Gore;
    return Svajp::Nema;
}

}  // namespace game
