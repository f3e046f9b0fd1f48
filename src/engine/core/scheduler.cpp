/*
 * Drives coroutines and delayed calls from the engine's clock. start runs a routine up to its
 * first wait, which setWait stores in the Task; resumeFrame or resumeFixed later finds that wait
 * over and continues the innermost frame. Awaiting or finishing a child moves task->leaf, so a
 * chain of routines counts as one Task. Stopping marks an entry cancelled, and sweep destroys
 * frames once no resume is on the stack. Invocations form a separate list, run and then pruned by
 * runInvokes.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace engine {

// ---- awaiters ---------------------------------------------------------------------

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // A finished child hands the task back to its parent, which continues at once within the same
    // resume call; a finished root marks the task done, and the no-op handle returns control to
    // Scheduler::resume.
    promise_type& p = h.promise();
    if (p.parent) {
        p.task->leaf = p.parent;
        return p.parent;
    }
    if (p.task) p.task->done = true;
    return std::noop_coroutine();
}

// Returning the child's handle runs it immediately. It shares the parent's Task, so a wait inside
// the child suspends the whole chain.
std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    Task* task = parent.promise().task;
    child.promise().parent = parent;
    child.promise().task = task;
    task->leaf = child;
    task->wait = {};
    return child;
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    Task* t = h.promise().task;
    t->scheduler->setWait(*t, std::move(state));
}

WaitAwaiter wait(double seconds) { return {WaitState{WaitKind::GameTime, seconds, 0, {}}}; }
WaitAwaiter waitRealtime(double seconds) { return {WaitState{WaitKind::RealTime, seconds, 0, {}}}; }
WaitAwaiter nextFrame() { return {WaitState{WaitKind::NextFrame, 0, 0, {}}}; }
WaitAwaiter nextFixedStep() { return {WaitState{WaitKind::FixedStep, 0, 0, {}}}; }
WaitAwaiter detail::waitUntilPredicate(std::function<bool()> p) {
    return {WaitState{WaitKind::Until, 0, 0, std::move(p)}};
}

// ---- scheduler --------------------------------------------------------------------

Scheduler::~Scheduler() { clear(); }

// Turns a relative wait into a deadline: wait(0.5) awaited at game time 2.0 gives until = 2.5.
// resumeFrame compares frame with frameCount; resumeFixed does not look at it.
void Scheduler::setWait(Task& t, WaitState w) {
    const Time& time = engine_.time();
    if (w.kind == WaitKind::GameTime) w.until += time.time;
    if (w.kind == WaitKind::RealTime) w.until += time.unscaledTime;
    w.frame = time.frameCount;  // a wait never ends on the frame it began
    t.wait = std::move(w);
}

RoutineHandle Scheduler::start(Component& owner, Routine r, std::string name) {
    Routine::Handle h = r.release();
    if (!h) return {};
    auto task = std::make_unique<Task>();
    task->id = ++lastId_;
    task->owner = &owner;
    task->name = std::move(name);
    task->root = task->leaf = h;
    task->scheduler = this;
    h.promise().task = task.get();
    Task& t = *task;
    tasks_.push_back(std::move(task));
    // Copied before the resume: a routine that ends without waiting may be swept, and t destroyed,
    // before resume returns.
    const RoutineHandle handle{t.id};
    resume(t);  // runs at once up to its first wait
    return handle;
}

void Scheduler::resume(Task& t) {
    if (t.done || t.cancelled || t.running) return;
    t.running = true;
    // Cleared before the resume, since the routine stores its next wait while it runs.
    t.wait = {};
    ++resumeDepth_;
    t.leaf.resume();
    --resumeDepth_;
    t.running = false;
    if (resumeDepth_ == 0) sweep();
}

void Scheduler::finish(Task& t) {
    if (t.root) t.root.destroy();
    t.root = t.leaf = {};
    t.done = true;
}

void Scheduler::sweep() {
    if (resumeDepth_ > 0) return;
    // Destroying a frame can run destructors that stop other routines; loop until quiet.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < tasks_.size(); ++i) {
            Task& t = *tasks_[i];
            if ((t.done || t.cancelled) && !t.running && t.root) {
                finish(t);
                again = true;
            }
        }
    }
    std::erase_if(tasks_,
                  [](const std::unique_ptr<Task>& t) { return (t->done || t->cancelled) && !t->running && !t->root; });
}

// Ids start at 1, so 0 matches no task. A routine may stop itself: its frame stays until the
// outermost resume returns.
void Scheduler::stop(RoutineHandle h) {
    for (auto& t : tasks_)
        if (t->id == h.id) t->cancelled = true;
    sweep();
}

void Scheduler::stop(Component& owner, std::string_view name) {
    for (auto& t : tasks_)
        if (t->owner == &owner && t->name == name) t->cancelled = true;
    sweep();
}

void Scheduler::stopAll(Component& owner) {
    for (auto& t : tasks_)
        if (t->owner == &owner) t->cancelled = true;
    sweep();
}

bool Scheduler::running(const Component& owner, std::string_view name) const {
    for (auto& t : tasks_)
        if (t->owner == &owner && t->name == name && !t->done && !t->cancelled) return true;
    return false;
}

void Scheduler::resumeFixed() {
    const std::size_t n = tasks_.size();
    // n leaves out routines started during this pass; the size check is needed because resume can
    // sweep and shorten the list.
    for (std::size_t i = 0; i < n && i < tasks_.size(); ++i) {
        Task& t = *tasks_[i];
        if (!t.done && !t.cancelled && t.wait.kind == WaitKind::FixedStep) resume(t);
    }
}

void Scheduler::resumeFrame() {
    const Time& time = engine_.time();
    const std::size_t n = tasks_.size();  // routines started now wait for the next frame
    for (std::size_t i = 0; i < n && i < tasks_.size(); ++i) {
        Task* t = tasks_[i].get();
        if (t->done || t->cancelled || t->running) continue;
        const WaitState& w = t->wait;
        if (w.frame >= time.frameCount && w.kind != WaitKind::None) continue;
        bool ready = false;
        switch (w.kind) {
            case WaitKind::None: ready = false; break;  // running a child: the child's wait counts
            // The small tolerance lets a deadline of 2.5 pass when summed frame deltas reach only
            // 2.4999999995.
            case WaitKind::GameTime: ready = time.time + 1e-9 >= w.until; break;
            case WaitKind::RealTime: ready = time.unscaledTime + 1e-9 >= w.until; break;
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::FixedStep: ready = false; break;
            case WaitKind::Until: ready = !w.predicate || w.predicate(); break;
        }
        if (ready) resume(*t);
    }
    sweep();
}

// A delay below zero counts as zero, and even then the call waits for runInvokes rather than
// happening here.
void Scheduler::invoke(Component& owner, std::string name, double delay, double repeat, std::function<void()> fn) {
    Invocation inv;
    inv.owner = &owner;
    inv.name = std::move(name);
    inv.at = engine_.time().time + std::max(0.0, delay);
    inv.repeat = repeat;
    inv.fn = std::move(fn);
    invokes_.push_back(std::move(inv));
}

void Scheduler::cancelInvoke(Component& owner, std::string_view name) {
    for (auto& i : invokes_)
        if (i.owner == &owner && i.name == name) i.cancelled = true;
}

void Scheduler::cancelInvokes(Component& owner) {
    for (auto& i : invokes_)
        if (i.owner == &owner) i.cancelled = true;
}

bool Scheduler::invoking(const Component& owner, std::string_view name) const {
    for (auto& i : invokes_)
        if (i.owner == &owner && i.name == name && !i.cancelled) return true;
    return false;
}

void Scheduler::runInvokes() {
    const double now = engine_.time().time;
    const std::size_t n = invokes_.size();
    for (std::size_t i = 0; i < n && i < invokes_.size(); ++i) {
        if (invokes_[i].cancelled || invokes_[i].at > now + 1e-9) continue;
        Component* owner = invokes_[i].owner;
        // A due call of an inactive object stays in the list. A disabled component on an active
        // object still gets its call.
        if (!owner->isActiveAndEnabled() && !owner->gameObject().activeInHierarchy()) continue;  // waits
        // Copied because the call may add invocations and move the vector's storage.
        std::function<void()> fn = invokes_[i].fn;
        std::string name = invokes_[i].name;
        // Advanced from the planned time, one call per pass: with at 1.0, repeat 0.5 and now 2.2,
        // this pass sets at to 1.5, and two more passes call again until it is 2.5. A repeat of
        // zero or less means once.
        if (invokes_[i].repeat > 0) invokes_[i].at += invokes_[i].repeat;
        else invokes_[i].cancelled = true;
        if (fn) fn();
        else if (!owner->call(name) && owner->typeInfo())
            engine_.unanswered(owner->gameObject(), name,
                               "an invoke by " + owner->typeInfo()->name + " of an operation it does not have");
    }
    std::erase_if(invokes_, [](const Invocation& i) { return i.cancelled; });
}

void Scheduler::clear() {
    for (auto& t : tasks_) t->cancelled = true;
    // sweep returns early at a nonzero depth, so the depth is zeroed first to let frames be
    // destroyed before the entries go.
    resumeDepth_ = 0;
    sweep();
    tasks_.clear();
    invokes_.clear();
}

}  // namespace engine
