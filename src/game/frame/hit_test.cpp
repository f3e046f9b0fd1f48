#include "game/frame/hit_test.h"

#include "game/frame/shared_flags.h"

namespace game {

std::string Physics::Raycast(engine::Engine& e, const engine::Ray& ray, float length) {
    if (KomunikacijaFlags::Chartboost) {
        e.log().write("blokiran klik zbog chartboost");
        return {};
    }
    if (NagradniSnimakFlags::prikazan) return {};  // the clip has its own buttons
    engine::RaycastHit hit = e.raycast(ray, length);
    return hit ? hit.gameObject()->name() : std::string{};
}

std::string RaycastFunct(engine::Engine& e, const engine::Camera* camera, engine::Vec2 p, float length) {
    if (!camera) camera = e.mainCamera();
    if (!camera) return {};
    // The screen point is taken at depth 4.71 in front of the camera; that depth moves the
    // ray's start, not its direction, so the ray runs from the camera plane.
    engine::Ray ray = camera->screenPointToRay(p);
    return Physics::Raycast(e, ray, length);
}

bool isButtonName(const std::string& n) {
    for (const char* marker : {"Dugme", "Dugmme", "Duggme", "Duugmme"})
        if (n.find(marker) != std::string::npos) return true;
    return false;
}

std::string ButtonPress::pressed(engine::Engine& e, const engine::Camera* cam, float length) {
    if (!e.input().getMouseButtonDown(0)) return {};
    rez_ = RaycastFunct(e, cam, e.input().mousePosition(), length);
    return rez_;
}

std::string ButtonPress::released(engine::Engine& e, const engine::Camera* cam, float length) {
    if (!e.input().getMouseButtonUp(0) || rez_.empty()) return {};
    std::string now = RaycastFunct(e, cam, e.input().mousePosition(), length);
    return now == rez_ ? now : std::string{};
}

}  // namespace game
