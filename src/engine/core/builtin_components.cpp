// The engine's own systems and the component types that come with them.
#include "engine/core/animation.h"
#include "engine/core/animation_animator.h"
#include "engine/core/animation_system.h"
#include "engine/core/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"

namespace engine {

void registerMoreEngineComponents(Registry& r) {
    r.add<Animation>("Animation");
    r.add<Animator>("Animator");
    r.add<AudioSource>("AudioSource");
}

void addEngineSystems(Engine& e) {
    e.addSystem(std::make_unique<PhysicsWorld>(e));
    e.addSystem(std::make_unique<AnimationSystem>(e));
    e.addSystem(std::make_unique<AudioSystem>(e));
}

}  // namespace engine
