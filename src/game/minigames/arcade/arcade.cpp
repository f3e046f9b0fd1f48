/*
 * Holds what the mini-games share around a run: pausing, leaving or restarting the scene, messages
 * to objects that may be absent, and best scores kept in the engine's store. The functions keep no
 * state of their own; they work on the engine passed in and on shared flags. A game reads its best
 * first, then hands that same variable back when a run ends, so it follows what was kept.
 */
#include "game/minigames/arcade/arcade.h"

#include <limits>

#include "engine/store/store.h"
#include "game/frame/shared_flags.h"

namespace game::arcade {

bool reklamaPreko() { return KomunikacijaFlags::Chartboost; }

void skloniReklamu(engine::Engine& e) { posaljiAkoPostoji(e, "Komunikacija", "SkloniChartboost"); }

void posaljiAkoPostoji(engine::Engine& e, const char* object, const char* op, const engine::Arg& arg) {
    if (engine::GameObject* o = e.find(object)) o->sendMessage(op, arg);
}

void pauziraj(engine::Engine& e, engine::GameObject* hud, engine::GameObject* pauza) {
    e.time().timeScale = 0;
    if (hud) hud->setActive(false);
    if (pauza) pauza->setActive(true);
}

bool prikazan(const engine::GameObject* screen) { return screen && screen->activeInHierarchy(); }

void nazadUGlavnu(engine::Engine& e) {
    kontrolaEkranaFlags::izIgrica = true;
    e.time().timeScale = 1;
    e.loadScene("glavna");
}

void ponovi(engine::Engine& e) {
    // Undoes the 0 set by pauziraj(), since a game can be restarted from its pause screen.
    e.time().timeScale = 1;
    e.loadScene(e.scene().name);
}

int ucitajNajbolji(engine::Engine& e, const std::string& key) {
    engine::Store* s = e.store();
    if (!s || !s->hasKey(key)) return 0;
    // The lowest int serves as the default, so an entry that can't be read as an int is told apart
    // from a real 0.
    constexpr int kNotInt = std::numeric_limits<int>::min();
    const int v = s->getInt(key, kNotInt);
    if (v == kNotInt) {
        e.log().write("best score \"" + key + "\" is not a number; counting it as 0");
        return 0;
    }
    if (v < 0) {
        e.log().write("best score \"" + key + "\" is " + std::to_string(v) + "; counting it as 0");
        return 0;
    }
    return v;
}

bool sacuvajNajbolji(engine::Engine& e, const std::string& key, int& best, int score) {
    if (score <= best) return false;
    // Raised before the store is looked at, so the caller's best is right for this session even
    // when there is no store and the result is false.
    best = score;
    engine::Store* s = e.store();
    if (!s) return false;
    // Another run of the game (or an older save) may hold a higher best than the one read at
    // the start; that one stays.
    constexpr int kNotInt = std::numeric_limits<int>::min();
    const int stored = s->getInt(key, kNotInt);
    // With best 5, score 8 and 12 in the store, best becomes 12 and nothing is written.
    if (stored != kNotInt && stored >= score) {
        best = stored;
        return false;
    }
    s->setInt(key, score);
    return true;
}

}  // namespace game::arcade
