#pragma once
// The base of every behaviour. Lifecycle order is documented in engine.h.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/arg.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class Collider;
class Engine;
struct TypeInfo;
template <class C>
class Describe;

struct Collision {
    GameObject* other = nullptr;
    Collider* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    Vec2 relativeVelocity{};
};

class Component {
public:
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return owner_->transform(); }
    Engine& engine() const { return owner_->engine(); }
    const std::string& name() const { return owner_->name(); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }
    const TypeInfo* typeInfo() const { return type_; }

    // Lifecycle hooks. The empty bodies of the three that run every frame tell the engine that
    // this component has no such hook, and the frame stops calling it: an override never calls
    // them.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() { lacks_ |= kLacksFixedUpdate; }
    virtual void update() { lacks_ |= kLacksUpdate; }
    virtual void lateUpdate() { lacks_ |= kLacksLateUpdate; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*c*/) {}
    virtual void onCollisionExit(const Collision& /*c*/) {}
    virtual void onParticleCollision(GameObject& /*other*/) {}
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}

    // Timed routines, owned by this component. They stop when its object is deactivated
    // or destroyed, by handle or by name.
    RoutineHandle startRoutine(Routine r, std::string name = {});
    void stopRoutine(RoutineHandle h);
    void stopRoutine(std::string_view name);
    void stopAllRoutines();
    bool isRoutineRunning(std::string_view name) const;

    // Scheduled calls by name: the operation registered under that name (or a callback).
    void invoke(std::string name, double delaySeconds);
    void invoke(std::string name, double delaySeconds, std::function<void()> fn);
    void invokeRepeating(std::string name, double delaySeconds, double repeatSeconds);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;

    // Calls an operation of this component by its registered name.
    bool call(std::string_view op, const Arg& arg = {});

    void log(std::string line) const;

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneLoader;
    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable delivered and not yet matched by onDisable
    static constexpr uint8_t kLacksFixedUpdate = 1, kLacksUpdate = 2, kLacksLateUpdate = 4;
    uint8_t lacks_ = 0;                                // the frame hooks found empty
    std::size_t slot_ = static_cast<std::size_t>(-1);  // index in the engine's component list
};

}  // namespace engine
