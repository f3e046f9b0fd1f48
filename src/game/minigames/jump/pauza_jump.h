#pragma once
// The jump game's own pause menu: resume, restart, quit to the hub; the back key resumes.
#include <string>

#include "engine/core/registry.h"
#include "game/frame/hit_test.h"

namespace game {

class PauzaJump : public engine::Component {
public:
    engine::GameObject* HUD = nullptr;
    std::string rez;
    static void describe(engine::Describe<PauzaJump>& d);
    void onEnable() override;
    void update() override;

private:
    engine::Routine PosleJednog(std::string scena, bool izIgrice);
    ButtonPress dugme_;
    int64_t prikazan_ = -1;
};

}  // namespace game
