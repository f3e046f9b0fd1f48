#pragma once
// The native ad's thought bubble: the ad's title, its call to action and its picture, which
// grow in each time the bubble appears.
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/render.h"

namespace game {

class NativeBubble : public engine::Component {
public:
    engine::TextRenderer* titleTXT = nullptr;
    engine::TextRenderer* callToActionTXT = nullptr;
    engine::SpriteRenderer* ikonica = nullptr;
    std::vector<engine::GameObject*> deca;  // grow in from a small scale

    static constexpr float kMalo = 0.01f;
    static constexpr double kRast = 0.25;  // seconds to full size

    static void describe(engine::Describe<NativeBubble>& d);
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    std::vector<engine::Vec3> velicine_;  // the children's own scale, as the scene made them
};

}  // namespace game
