// The engine's own systems and the component types that come with them.
#include "engine/core/engine.h"
#include "engine/core/physics.h"

namespace engine {

void registerMoreEngineComponents(Registry& /*r*/) {}

void addEngineSystems(Engine& e) {
    e.addSystem(std::make_unique<PhysicsWorld>(e));
}

}  // namespace engine
