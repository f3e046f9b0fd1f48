#pragma once
// Orthographic cameras: screen-to-world conversion and rays through screen points.
#include <cstdint>

#include "engine/core/component.h"

namespace engine {

struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};
    Vec3 at(float d) const { return origin + direction * d; }
};

class Camera : public Component {
public:
    float orthographicSize = 5.0f;  // half the view height in world units
    float depth = 0.0f;             // cameras draw in rising depth
    uint32_t cullingMask = 0xffffffffu;
    bool clearColor = true;  // false: draws over what earlier cameras drew
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};
    bool ambientLit = true;                     // sprites it draws take the scene's ambient colour
    Vec2 viewportMin{0, 0}, viewportMax{1, 1};  // normalised screen rectangle, as the scene sets it
    // A screen narrower than this many world units either side of the centre would cut what the
    // camera shows at its sides (panels made for the usual portrait shape): there the camera
    // zooms out until they fit, and shows more above and below instead. 0: never.
    float minHalfWidth = 0.0f;
    // A window into another camera's view (a list scrolled in a panel) zooms with that camera:
    // the same scale, and its rectangle drawn in towards the screen's centre by the same amount,
    // so that it stays over the panel it belongs to.
    Camera* zoomWith = nullptr;

    static void describe(Describe<Camera>& d);

    // Pixel size of the screen this camera draws on.
    Vec2 screenSize() const;
    // 1, or less where minHalfWidth makes the camera (or the one it zooms with) zoom out.
    float zoom() const;
    // The normalised screen rectangle the camera draws in after its zoom.
    Vec2 viewMin() const;
    Vec2 viewMax() const;
    float pixelsPerUnit() const;
    // z of `screen` is the distance in front of the camera, as engines take it.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    Ray screenPointToRay(Vec2 screen) const;
    bool sees(int layer) const { return (cullingMask >> (layer & 31)) & 1u; }
    // The centre of the camera's viewport, in screen pixels.
    Vec2 viewportCenter() const;
    // World rectangle the camera shows.
    void worldBounds(Vec2& min, Vec2& max) const;
};

}  // namespace engine
