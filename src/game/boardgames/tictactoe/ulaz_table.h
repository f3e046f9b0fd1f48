#pragma once
// How both boards are played: a tap on a cell or a button (press and release over it), or on the
// desktop Q W E / A S D / Z X C for the nine cells and Enter for the next game once the result is up.
#include <functional>
#include <string>

#include "game/frame/hit_test.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Calls `pritisnuto` with the name of what was chosen this frame ("Polje<n>" for a cell).
void citajUlazTable(engine::Engine& e, ButtonPress& press, const engine::GameObject* poruka,
                    const std::function<void(const std::string&)>& pritisnuto);

}  // namespace game
