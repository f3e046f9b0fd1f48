#pragma once
// Taps on a thought bubble, on each bubble object. A press and a release on the same thing act:
// a promoted app's button opens its store page; the native ad's picture or its button open the
// ad (the host does that) and end the thoughts a second later; its close button ends them at once.
#include <string>

#include "engine/core/camera.h"
#include "engine/core/registry.h"
#include "game/frame/hit_test.h"

namespace game {

class ThinkBubbles;

class PozicijaBubbles : public engine::Component {
public:
    engine::Camera* HudCamera = nullptr;
    ThinkBubbles* bubbles = nullptr;
    std::string rez2dKamera;  // the name pressed last

    static void describe(engine::Describe<PozicijaBubbles>& d);
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void pusteno(const std::string& name);
    ButtonPress press_;
};

}  // namespace game
