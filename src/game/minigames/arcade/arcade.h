#pragma once
// What every mini-game scene shares: the ways out of a game, the pause, the optional bridges it
// talks to, and best scores. The screens themselves are components in this folder, used through
// the prefabs in assets/prefabs/arcade/.
#include <string>

#include "engine/core/engine.h"

namespace game::arcade {

// An interstitial of the host covers the game: games skip their frame logic and the back key
// only asks the host to take it away.
bool reklamaPreko();
// The back key while an interstitial covers the game.
void skloniReklamu(engine::Engine& e);

// Sends to an object that may be missing from the scene (the bridges, the achievement counter):
// looked up first, messaged only when present.
void posaljiAkoPostoji(engine::Engine& e, const char* object, const char* op, const engine::Arg& arg = {});

// Freezes the game under its pause screen: time scale 0, the in-game interface hidden.
void pauziraj(engine::Engine& e, engine::GameObject* hud, engine::GameObject* pauza);
// True when either screen is up (a game's own pause then waits).
bool prikazan(const engine::GameObject* screen);

// Back to the main scene, which then opens the mini-game list (the shared flag izIgrica).
void nazadUGlavnu(engine::Engine& e);
// The same game from the beginning.
void ponovi(engine::Engine& e);

// Best scores, one store key per game. A stored best that is not a whole number, or is below
// zero, is damaged: it reads as 0 and says so once in the log.
int ucitajNajbolji(engine::Engine& e, const std::string& key);
// Keeps `score` as the new best when it beats `best` (and what the store holds); a best is never
// lowered. True when it was stored.
bool sacuvajNajbolji(engine::Engine& e, const std::string& key, int& best, int score);

}  // namespace game::arcade
