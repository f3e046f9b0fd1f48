#pragma once
// Screen-edge anchors: each moves its object once onto an edge of the screen, as seen by its
// camera, and keeps the other two coordinates, so the interface sticks to the edges at any
// aspect ratio.
#include "engine/core/camera.h"
#include "engine/core/registry.h"

namespace game {

class EdgeAnchor : public engine::Component {
public:
    engine::Camera* kamera = nullptr;  // default: the camera that draws the object
    static void describe(engine::Describe<EdgeAnchor>& d);

protected:
    enum class Edge { Bottom, Top, Left, Right };
    void snap(Edge edge);
};

class ZalepiDole : public EdgeAnchor {
public:
    void start() override { snap(Edge::Bottom); }
};
class ZalepiGore : public EdgeAnchor {
public:
    void start() override { snap(Edge::Top); }
};
class zalepiDesno : public EdgeAnchor {
public:
    void start() override { snap(Edge::Right); }
};
class zalepiLevo : public EdgeAnchor {
public:
    void awake() override { snap(Edge::Left); }
};
class DesnoNew : public EdgeAnchor {
public:
    void awake() override { snap(Edge::Right); }
};
class LevoNew : public EdgeAnchor {
public:
    void awake() override { snap(Edge::Left); }
};

}  // namespace game
