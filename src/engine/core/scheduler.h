/*
 * Holds two lists that the per-frame calls work through: one Task for each started routine
 * together with the children it awaits, and one Invocation per delayed call. Each entry points
 * back to its Component, which is the key for stopping or cancelling by owner.
 */
#pragma once
// Runs timed routines and scheduled calls. Owned by the engine.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class Component;
class Engine;

struct Task {
    uint64_t id = 0;
    Component* owner = nullptr;
    std::string name;
    Routine::Handle root{};
    // The innermost frame, the one resumed next; equal to root while no child is awaited.
    Routine::Handle leaf{};
    WaitState wait;
    Scheduler* scheduler = nullptr;
    bool done = false;
    bool cancelled = false;
    bool running = false;
};

struct Invocation {
    // Dereferenced by runInvokes when the call is due, so cancelInvokes must come before the
    // component is destroyed.
    Component* owner = nullptr;
    std::string name;
    double at = 0;
    double repeat = -1;  // < 0: once
    std::function<void()> fn;
    bool cancelled = false;
};

class Scheduler {
public:
    explicit Scheduler(Engine& e) : engine_(e) {}
    ~Scheduler();

    RoutineHandle start(Component& owner, Routine r, std::string name);
    void stop(RoutineHandle h);
    void stop(Component& owner, std::string_view name);
    void stopAll(Component& owner);
    bool running(const Component& owner, std::string_view name) const;

    void invoke(Component& owner, std::string name, double delay, double repeat, std::function<void()> fn);
    void cancelInvoke(Component& owner, std::string_view name);
    void cancelInvokes(Component& owner);
    bool invoking(const Component& owner, std::string_view name) const;

    // Frame hooks.
    void resumeFixed();
    void resumeFrame();
    void runInvokes();
    void clear();

    // Used by the awaiters.
    void setWait(Task& t, WaitState w);
    Engine& engine() { return engine_; }
    std::size_t taskCount() const { return tasks_.size(); }

private:
    void resume(Task& t);
    void finish(Task& t);
    void sweep();
    Engine& engine_;
    // Heap entries, because promises keep a Task* while this vector grows.
    std::vector<std::unique_ptr<Task>> tasks_;
    std::vector<Invocation> invokes_;
    uint64_t lastId_ = 0;
    int resumeDepth_ = 0;
};

}  // namespace engine
