#pragma once
// A trail bubble behind the flying cat: it drifts away and is gone a quarter of a second after
// it appeared. The shared `emituj` tells the cat whether the last bubble has gone (a tap then
// leaves a new trail) or a trail is still being laid.
#include "engine/core/registry.h"
#include "engine/core/shared_flags.h"

namespace game {

#define DESTROY_EFFECT_FLAGS(X) X(bool, emituj, false)

class DestroyEffect : public engine::Component {
public:
    MACA_SHARED_FLAGS("DestroyEffect", DESTROY_EFFECT_FLAGS)
    engine::Vec3 brzina{};  // drift, world units a second
    static constexpr double kZivi = 0.25;

    static void describe(engine::Describe<DestroyEffect>& d);
    void awake() override;
    void update() override;
};

}  // namespace game
