#pragma once
#include "engine/core/engine.h"

namespace game {

// Registers every component type and shared flag of the game with the engine.
void registerGame(engine::Engine& e);

}  // namespace game
