#pragma once
#include <cstdint>

namespace engine {

// Engine time. Game time follows the global time scale; real time does not.
struct Time {
    float timeScale = 1.0f;
    float deltaTime = 0.0f;          // scaled frame delta
    float unscaledDeltaTime = 0.0f;  // real frame delta
    double time = 0.0;               // game time since start
    double unscaledTime = 0.0;       // real time since start
    double fixedTime = 0.0;          // game time of the last fixed step
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    bool inFixedStep = false;
    int64_t frameCount = 0;

    double realtimeSinceStartup() const { return unscaledTime; }
};

}  // namespace engine
