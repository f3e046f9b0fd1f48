#pragma once
#include <string>

#include "engine/core/registry.h"

namespace game {

// Loads another scene when it starts (after `posle` seconds): the first scene's hand-over.
class UcitajScenu : public engine::Component {
public:
    std::string scena = "glavna";
    float posle = 0;
    static void describe(engine::Describe<UcitajScenu>& d);
    void start() override;
};

}  // namespace game
