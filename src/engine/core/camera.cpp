/*
 * Converts between screen pixels and world units for orthographic cameras, and picks which camera
 * shows a given object. The conversions rest on two values, the viewport's centre in pixels and
 * the pixels per world unit, and both take the camera's zoom into account. A camera linked through
 * zoomWith borrows the other camera's zoom and draws its own rectangle in towards the middle of
 * the screen. The engine's camera queries work on one shared list and skip cameras that are
 * disabled or on inactive objects.
 */
#include "engine/core/camera.h"

#include "engine/core/engine.h"

namespace engine {

void Camera::describe(Describe<Camera>& d) {
    d.field("orthographicSize", &Camera::orthographicSize);
    d.field("depth", &Camera::depth);
    d.field("clearColor", &Camera::clearColor);
    d.field("backgroundColor", &Camera::backgroundColor);
    d.field("ambientLit", &Camera::ambientLit);
    d.field("viewportMin", &Camera::viewportMin);
    d.field("viewportMax", &Camera::viewportMax);
    d.field("minHalfWidth", &Camera::minHalfWidth);
    d.field("zoomWith", &Camera::zoomWith);
    d.custom("cullingMask", "list of layer names", [](Camera& c, const json& j, LoadContext& ctx) {
        if (!j.is_array()) ctx.fail("expected a list of layer names");
        // The list replaces the default of every layer, so an empty list gives a camera that sees
        // nothing. Layers at index 0 and 3 give 1 + 8 = 9.
        c.cullingMask = 0;
        for (auto& n : j) {
            if (!n.is_string()) ctx.fail("expected a list of layer names");
            int idx = ctx.current().engine().layerIndex(n.get<std::string>());
            if (idx < 0) ctx.fail("unknown layer \"" + n.get<std::string>() + "\"");
            c.cullingMask |= 1u << idx;
        }
    });
}

Vec2 Camera::screenSize() const { return engine().screenSize(); }

namespace {
float unzoomedPixelsPerUnit(const Camera& c) {
    // Only the height sets the scale: 1920 pixels, a full viewport and orthographicSize 5 give
    // 1920 / 10 = 192 pixels per unit.
    const float h = c.screenSize().y * (c.viewportMax.y - c.viewportMin.y);
    return c.orthographicSize > 0 ? h / (2.0f * c.orthographicSize) : 1.0f;
}
}  // namespace

float Camera::zoom() const {
    // Follows one link only. If the other camera has a zoomWith of its own, this one falls back to
    // its own minHalfWidth, so cameras linked in a ring cannot recurse for ever.
    if (zoomWith && zoomWith != this && !zoomWith->zoomWith) return zoomWith->zoom();
    if (minHalfWidth <= 0) return 1.0f;
    // Measured at the unzoomed scale, since pixelsPerUnit() calls back into zoom(). At 1080 pixels
    // wide and 192 per unit the half width is 2.8125 units; a minHalfWidth of 3.75 then gives
    // 0.75.
    const float halfWidth = screenSize().x * (viewportMax.x - viewportMin.x) * 0.5f / unzoomedPixelsPerUnit(*this);
    return halfWidth < minHalfWidth ? halfWidth / minHalfWidth : 1.0f;
}

Vec2 Camera::viewMin() const {
    if (!zoomWith) return viewportMin;
    const float k = zoom();
    // Scales the distance from the screen's centre: an edge at 0.1 with a zoom of 0.75 moves to
    // 0.2.
    return {0.5f + (viewportMin.x - 0.5f) * k, 0.5f + (viewportMin.y - 0.5f) * k};
}

Vec2 Camera::viewMax() const {
    if (!zoomWith) return viewportMax;
    const float k = zoom();
    return {0.5f + (viewportMax.x - 0.5f) * k, 0.5f + (viewportMax.y - 0.5f) * k};
}

float Camera::pixelsPerUnit() const { return unzoomedPixelsPerUnit(*this) * zoom(); }

Vec2 Camera::viewportCenter() const {
    const Vec2 scr = screenSize();
    const Vec2 mn = viewMin(), mx = viewMax();
    return {scr.x * (mn.x + mx.x) * 0.5f, scr.y * (mn.y + mx.y) * 0.5f};
}

Vec3 Camera::screenToWorldPoint(Vec3 s) const {
    const Vec2 c = viewportCenter();
    const float ppu = pixelsPerUnit();
    const Vec3 p = transform().position();
    return {p.x + (s.x - c.x) / ppu, p.y + (s.y - c.y) / ppu, p.z + s.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 w) const {
    const Vec2 c = viewportCenter();
    const float ppu = pixelsPerUnit();
    const Vec3 p = transform().position();
    return {c.x + (w.x - p.x) * ppu, c.y + (w.y - p.y) * ppu, w.z - p.z};
}

Ray Camera::screenPointToRay(Vec2 s) const {
    Vec3 o = screenToWorldPoint({s.x, s.y, 0});
    return Ray{o, {0, 0, 1}};
}

void Camera::worldBounds(Vec2& mn, Vec2& mx) const {
    const Vec2 scr = screenSize();
    const Vec2 vmn = viewMin(), vmx = viewMax();
    Vec3 a = screenToWorldPoint({scr.x * vmn.x, scr.y * vmn.y, 0});
    Vec3 b = screenToWorldPoint({scr.x * vmx.x, scr.y * vmx.y, 0});
    mn = {a.x, a.y};
    mx = {b.x, b.y};
}

std::vector<Camera*> Engine::cameras() const {
    std::vector<Camera*> out;
    for (Camera* c : cameras_)
        if (c->enabled() && c->gameObject().activeInHierarchy()) out.push_back(c);
    // Stable, so cameras of equal depth keep the order in which they were registered.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Engine::mainCamera() const {
    Camera* first = nullptr;
    for (Camera* c : cameras_) {
        if (!c->enabled() || !c->gameObject().activeInHierarchy()) continue;
        // A tagged camera wins wherever it stands in the list; without one, the first usable
        // camera is taken, whatever its depth.
        if (c->gameObject().compareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

Camera* Engine::cameraFor(const GameObject& o) const {
    auto cams = cameras();
    // Runs from the greatest depth down, so the camera that draws last, on top, is preferred.
    for (auto it = cams.rbegin(); it != cams.rend(); ++it)
        if ((*it)->sees(o.layer())) return *it;
    return nullptr;
}

}  // namespace engine
