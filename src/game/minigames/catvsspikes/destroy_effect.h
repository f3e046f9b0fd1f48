#pragma once
// A trail bubble behind the flying cat: it drifts away and is gone a quarter of a second after
// it appeared. The shared `emituj` tells the cat whether the last bubble has gone (a tap then
// leaves a new trail) or a trail is still being laid.
#include "engine/core/registry.h"
#include "engine/core/shared_flags.h"

namespace game {

class DestroyEffect : public engine::Component {
public:
    static inline bool emituj = false;
    engine::Vec3 brzina{};  // drift, world units a second
    static constexpr double kZivi = 0.25;

    static void describe(engine::Describe<DestroyEffect>& d);
    static void registerFlags(engine::SharedFlags& flags);
    void awake() override;
    void update() override;
};

}  // namespace game
