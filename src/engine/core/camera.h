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
    Vec2 viewportMin{0, 0}, viewportMax{1, 1};  // normalised screen rectangle

    static void describe(Describe<Camera>& d);

    // Pixel size of the screen this camera draws on.
    Vec2 screenSize() const;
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
