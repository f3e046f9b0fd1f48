#pragma once
// The chest prompt: one panel for the whole app, opened by the publisher bridge, that asks the
// player to tap quickly. Each tap fills the meter, which drains by itself; once it is filled far
// enough the panel may ask the bridge for an ad event, and closes a second later. It counts in
// real time, so it works while a game is paused.
#include <functional>

#include "engine/core/registry.h"
#include "engine/core/render.h"
#include "game/idle/tap_meter.h"

namespace engine {
class Engine;
}

namespace game {

class CheckTouch : public engine::Component {
public:
    static constexpr const char* kSablon = "Prefab/UIPrefab/ChestTouch";
    static constexpr float kPrazni = 0.25f;  // meter drained per real second
    static constexpr float kTap = 0.1f;      // meter added per tap
    static constexpr float kOtvara = 0.6f;   // meter that opens the chest
    static constexpr double kZatvara = 1.0;  // real seconds from opening to closing

    // The panel, once made; it lives across scene loads.
    static inline CheckTouch* Instance = nullptr;

    TapMeter* slider = nullptr;
    engine::SpriteRenderer* icon = nullptr;  // the chest picture
    std::function<void()> action;            // runs when the panel closes
    bool isGet = false;                      // the ad event has been asked for
    bool useAd = false;                      // this showing ends with an ad event

    // Opens the panel, making it from its template the first time. While it is shown, a second
    // call changes nothing.
    static void Show(engine::Engine& e, bool useAd, std::function<void()> action = {});

    static void describe(engine::Describe<CheckTouch>& d);
    void awake() override;
    void update() override;
    void onDestroy() override;

    // A tap on the panel's tap control.
    void TouchCheck();
    // After each tap: opens the chest once the meter is far enough.
    void CheckValue();

    float vrednost() const { return slider ? slider->value() : 0; }

private:
    void postavi(float v);
    engine::Routine zatvori();
    static void maska(engine::Engine& e, bool on);
};

}  // namespace game
