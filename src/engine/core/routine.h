#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   Routine Blink() { co_await wait(0.5f); lid->setActive(false); }
//   startRoutine(Blink(), "Blink");
//
// A routine runs at once up to its first wait, then resumes after the frame's update step
// when its wait is over. Awaiting another Routine runs it to its end first.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class Scheduler;
struct Task;

enum class WaitKind { None, GameTime, RealTime, NextFrame, FixedStep, Until };

class Routine {
public:
    struct promise_type {
        Task* task = nullptr;
        std::coroutine_handle<promise_type> parent{};

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return bool(h_); }

    // co_await child: the child runs in the same task until it ends, then the parent goes on.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{h_}; }

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_{};
};

// What the innermost running coroutine of a task waits for.
struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;
    int64_t frame = 0;
    std::function<bool()> predicate;
};

struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// Game-time seconds: stands still while the time scale is 0.
WaitAwaiter wait(double seconds);
// Real seconds, whatever the time scale.
WaitAwaiter waitRealtime(double seconds);
// Resume on the next frame.
WaitAwaiter nextFrame();
// Resume after the next fixed (physics) step.
WaitAwaiter nextFixedStep();
// Resume on the first frame the predicate holds. The task keeps a copy of it while it waits.
//
// GCC 12 gets a temporary written inside a co_await wrong when it owns something: it builds a
// lambda's captures in one slot of the frame, copies the bits to another and destroys both, so
// `co_await waitUntil([p] { ... })` with a shared_ptr (or a string, a vector) captured releases
// it twice when the routine goes on or is stopped. A predicate that owns nothing (pointers,
// numbers, `this`) may be written in place; one that owns something is named in the routine
// first, where it lives in the frame like any local, and handed over by name:
//
//   auto drained = [queue] { return queue->empty(); };
//   co_await waitUntil(drained);
template <class F>
concept PredicateSafeInAwait = std::is_invocable_r_v<bool, std::add_lvalue_reference_t<F>> &&
    (std::is_lvalue_reference_v<F> || std::is_trivially_copyable_v<std::remove_cvref_t<F>>);

namespace detail {
WaitAwaiter waitUntilPredicate(std::function<bool()> predicate);
}

template <PredicateSafeInAwait F>
WaitAwaiter waitUntil(F&& predicate) {
    return detail::waitUntilPredicate(std::function<bool()>(std::forward<F>(predicate)));
}

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
