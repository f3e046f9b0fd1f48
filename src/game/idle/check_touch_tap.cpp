/*
 * Turns a mouse press that hits its own object into a tap on the enclosing CheckTouch, found once
 * in awake.
 */
#include "game/idle/check_touch_tap.h"

#include "engine/core/animation.h"
#include "engine/core/engine.h"
#include "game/frame/hit_test.h"
#include "game/idle/check_touch.h"

namespace game {

void CheckTouchTap::awake() {
    // The search starts at this object and climbs, stopping at the nearest panel.
    for (engine::Transform* t = &transform(); t && !panel_; t = t->parent())
        panel_ = t->gameObject().getComponent<CheckTouch>();
    if (!panel_) log("CheckTouchTap: nije u CheckTouch panelu");
}

void CheckTouchTap::update() {
    engine::Input& in = engine().input();
    if (!panel_ || !in.getMouseButtonDown(0)) return;
    const std::string hit = RaycastFunct(engine(), engine().cameraFor(gameObject()), in.mousePosition(), kDuzinaZraka);
    if (hit != name()) return;
    if (auto* a = gameObject().getComponent<engine::Animation>()) a->play("click_Button", 2.0f);
    panel_->TouchCheck();
    // Checked after the tap is added: at 0.55 this tap gives 0.65, which passes the 0.6 mark.
    panel_->CheckValue();
}

}  // namespace game
