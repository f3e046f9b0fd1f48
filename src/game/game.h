#pragma once
#include "engine/core/engine.h"

namespace game {

// Registers every component type and shared flag of the game with the engine.
void registerGame(engine::Engine& e);

// Each folder of the game registers its own component types and shared flags, in its own
// register.cpp; game.cpp lists them.
void registerFrame(engine::Engine& e);
void registerPet(engine::Engine& e);
void registerCat(engine::Engine& e);
void registerIdle(engine::Engine& e);
void registerBedroom(engine::Engine& e);
void registerLocalization(engine::Engine& e);
void registerKitchen(engine::Engine& e);
void registerBathroom(engine::Engine& e);
void registerDressUp(engine::Engine& e);
void registerPlayRoom(engine::Engine& e);
void registerPiano(engine::Engine& e);
void registerSongs(engine::Engine& e);
void registerBubbles(engine::Engine& e);
void registerMiniGames(engine::Engine& e);
void registerMastermind(engine::Engine& e);
void registerTicTacToe(engine::Engine& e);
void registerCatVsDog(engine::Engine& e);
void registerCatVsSpikes(engine::Engine& e);
void registerJump(engine::Engine& e);
void registerNeeds(engine::Engine& e);
void registerTalking(engine::Engine& e);
void registerServices(engine::Engine& e);
void registerScreens(engine::Engine& e);

}  // namespace game
