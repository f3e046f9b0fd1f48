#pragma once
// The first scene's set-up: on the very first launch it writes the starting store (every need
// at 35 with its time stamp, English, no glasses, one potion) and marks the process as the one
// that made the first launch; on later launches it counts the sessions.
#include "engine/core/registry.h"

namespace game {

class prvaScena : public engine::Component {
public:
    static void describe(engine::Describe<prvaScena>& d);
    // The host bridge calls this once per launch, as it is made.
    void PodesiNaPocetku();
};

}  // namespace game
