#pragma once
// The curtain behind an open panel: while any of the listed panels is shown it dims the rooms
// and takes every touch that misses the panel, so nothing behind it (room buttons, the left
// column, the cat) acts while the panel is open. A panel object that holds nothing (the screen
// numbers that only stand for "the room itself") does not count as open.
#include <vector>

#include "engine/core/registry.h"

namespace game {

class ZatamnjenjePanela : public engine::Component {
public:
    std::vector<engine::GameObject*> paneli;
    engine::GameObject* zavesa = nullptr;  // a dark, see-through sheet with a collider over the screen

    static void describe(engine::Describe<ZatamnjenjePanela>& d);
    void start() override;
    void lateUpdate() override;

    bool otvorenPanel() const;
};

}  // namespace game
