/*
 * Finds a computer key's piano key by scanning the table; unlisted keys give 0.
 */
#include "game/piano/tastatura_klavira.h"

namespace game {

int dirkaZaTaster(engine::Key k) {
    for (const TasterDirke& t : kTasteriKlavira)
        if (t.taster == k) return t.dirka;
    return 0;
}

}  // namespace game
