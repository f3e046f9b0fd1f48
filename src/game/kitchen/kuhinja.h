#pragma once
// The kitchen room: while it is shown the needs model knows the cat is in the kitchen (her food
// need stops falling), and its plates are out, each filled anew on every visit.
#include <vector>

#include "engine/core/registry.h"

namespace game {

class kuhinja : public engine::Component {
public:
    std::vector<engine::GameObject*> slotovi;  // the three plates

    static void describe(engine::Describe<kuhinja>& d);
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
