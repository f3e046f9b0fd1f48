/*
 * Picks a camera, turns a point on the chosen screen edge into world space and copies one
 * coordinate from it, x for the side edges and y for top and bottom.
 */
#include "game/frame/anchors.h"

#include "engine/core/engine.h"

namespace game {

void EdgeAnchor::describe(engine::Describe<EdgeAnchor>& d) { MACA_FIELDS(d, kamera) }

void EdgeAnchor::snap(Edge edge) {
    // An assigned kamera wins, then the camera found for the object, then the main one; with none
    // the object stays put.
    engine::Camera* cam = kamera ? kamera : engine().cameraFor(gameObject());
    if (!cam) cam = engine().mainCamera();
    if (!cam) return;
    const engine::Vec2 s = cam->screenSize();
    engine::Vec3 p = transform().position();
    switch (edge) {
        case Edge::Bottom: p.y = cam->screenToWorldPoint({s.x * 0.5f, 0, 0}).y; break;
        case Edge::Top: p.y = cam->screenToWorldPoint({0, s.y, 0}).y; break;
        case Edge::Left: p.x = cam->screenToWorldPoint({0, 0, 0}).x; break;
        case Edge::Right: p.x = cam->screenToWorldPoint({s.x, 0, 0}).x; break;
    }
    transform().setPosition(p);
}

}  // namespace game
