#pragma once
// The one hit-test of the game. Every touch goes through the guard: while a full-screen
// advertisement covers the game, nothing is hit.
#include <string>

#include "engine/core/engine.h"

namespace game {

class Physics {
public:
    // The name of the first object along the ray, or empty.
    static std::string Raycast(engine::Engine& e, const engine::Ray& ray, float length);
};

// A ray from `camera` through a screen point (pixels), `length` units long (30 for interface
// screens, 50 for the cat): the name of the first object hit, or empty.
std::string RaycastFunct(engine::Engine& e, const engine::Camera* camera, engine::Vec2 screenPoint, float length);

// True when the name marks an animated button ("Dugme", "Dugmme", "Duggme", "Duugmme").
bool isButtonName(const std::string& name);

// Press and release on the same name: remember the name at press, act at release only if the
// pointer is released over that same object.
class ButtonPress {
public:
    // Call each frame; returns the name pressed this frame (or empty).
    std::string pressed(engine::Engine& e, const engine::Camera* cam, float length);
    // The name released this frame over the remembered button, or empty.
    std::string released(engine::Engine& e, const engine::Camera* cam, float length);
    const std::string& rez() const { return rez_; }

private:
    std::string rez_;
};

}  // namespace game
