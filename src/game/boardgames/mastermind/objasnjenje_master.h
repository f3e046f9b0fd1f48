#pragma once
// A help overlay of the board: how to read the pegs. Any finger lifted off it closes it; the
// tap that opened it does not count, since its press came before the overlay was there.
#include "engine/core/registry.h"

namespace game {

class ObjashnjenjeMaster : public engine::Component {
public:
    static void describe(engine::Describe<ObjashnjenjeMaster>&) {}
    void onEnable() override { pritisnut_ = false; }
    void update() override;

private:
    bool pritisnut_ = false;
};

}  // namespace game
