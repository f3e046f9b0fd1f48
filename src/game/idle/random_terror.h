#pragma once
// The cat's antics when she is left alone in the play room. Every 15 to 29 s of idling she
// stares, follows a finger, hides, pulls a face or sneaks, never the same one twice in a row.
// While one plays nobody can touch her: her contact areas are off until the antic's clip calls
// Idel at its end.
#include <vector>

#include "engine/core/animation_animator.h"
#include "engine/core/collider.h"
#include "engine/core/registry.h"

namespace game {

class RandomTerror : public engine::Component {
public:
    static constexpr int kMirna = 1;      // "MackaAnimacija" while she idles
    static constexpr int kAntika = 6666;  // "MackaAnimacija" while an antic plays
    static constexpr const char* kIdlePoza = "IdlePoza";
    // Antic i starts with the trigger of that name.
    static constexpr const char* kAntike[5] = {"Stare", "Finger", "Hide", "Face", "HideMove"};

    engine::GameObject* scene = nullptr;  // antics only while this is active
    engine::Animator* animator = nullptr;
    std::vector<engine::Collider*> colliders;
    float curTime = 0;  // game seconds since the last antic
    float cd = 10;      // seconds the next antic waits for
    int oldIndex = 0;   // the last antic; 0 at first, so the first is never "Stare"

    static void describe(engine::Describe<RandomTerror>& d);
    void start() override;
    void onEnable() override;
    void update() override;

    // The antic's clip is over: she idles and can be touched again.
    void Idel();
    void Stare() { pustiAntiku(0); }
    void Finger() { pustiAntiku(1); }
    void Hide() { pustiAntiku(2); }
    void Face() { pustiAntiku(3); }
    void HideMove() { pustiAntiku(4); }

    // Everything an antic waits for: the room shown, the cool-down over, no outfit, the cat idle
    // in her idle pose.
    bool mozeAntika() const;

private:
    engine::Routine antike();
    void izaberiAntiku();
    void pustiAntiku(int i);
    void dodir(bool on);

    bool zapoceo_ = false;  // start() has run, so a later onEnable restarts the routine
    bool uAntici_ = false;  // the contact areas are off for an antic
};

}  // namespace game
