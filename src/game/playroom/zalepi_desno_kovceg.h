#pragma once
// The reward chest keeps to the right edge of the screen whatever the window's shape: when it
// starts, its x becomes the right edge as `Kamera` sees it (its y and z stay).
#include "game/frame/anchors.h"

namespace game {

class zalepiDesnoKovceg : public EdgeAnchor {
public:
    static void describe(engine::Describe<zalepiDesnoKovceg>& d);
    void start() override { snap(Edge::Right); }
};

}  // namespace game
