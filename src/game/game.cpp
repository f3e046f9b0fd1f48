#include "game/game.h"

namespace game {

namespace {
// Every folder of the game, in the order its types and flags are registered. A new folder
// adds its register.cpp and one line here (and its declaration in game.h).
constexpr void (*kFolders[])(engine::Engine&) = {
    registerFrame,        registerPet,         registerCat,       registerIdle,       registerBedroom,
    registerLocalization, registerKitchen,     registerBathroom,  registerDressUp,    registerPlayRoom,
    registerPiano,        registerBubbles,     registerMiniGames, registerMastermind, registerTicTacToe,
    registerCatVsDog,     registerCatVsSpikes, registerJump,      registerNeeds,      registerTalking,
    registerServices,     registerScreens,     registerSongs,
};
}  // namespace

void registerGame(engine::Engine& e) {
    for (auto* folder : kFolders) folder(e);
}

}  // namespace game
