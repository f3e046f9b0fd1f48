#pragma once
#include "engine/core/engine.h"

namespace game {

// Registers every component type and shared flag of the game with the engine.
void registerGame(engine::Engine& e);

// Each folder of the game registers its own component types.
void registerCat(engine::Registry& r);
void registerIdle(engine::Registry& r);
void registerBedroom(engine::Registry& r);
void registerLocalization(engine::Registry& r);
void registerKitchen(engine::Registry& r);
void registerBathroom(engine::Registry& r);
void registerDressUp(engine::Registry& r);
void registerPlayRoom(engine::Registry& r);
void registerPiano(engine::Registry& r);
void registerBubbles(engine::Registry& r);
void registerMiniGames(engine::Engine& e);
void registerMastermind(engine::Engine& e);
void registerTicTacToe(engine::Engine& e);
void registerCatVsDog(engine::Engine& e);
void registerCatVsSpikes(engine::Engine& e);
void registerJump(engine::Engine& e);

}  // namespace game
