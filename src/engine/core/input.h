#pragma once
// Injectable input. The front end (or a test) queues events; each frame applies them.
// Screen coordinates are pixels with the origin at the bottom-left corner.
#include <array>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{};
    Vec2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

// Keys the game reads: the device back key, a few development keys (letters by name), and the
// home row with the row above it, which play the piano room's keys on a computer keyboard.
enum class Key {
    Back,
    A,
    S,
    T,
    Z,
    X,
    R,
    D,
    F,
    G,
    H,
    J,
    K,
    L,
    Q,
    W,
    E,
    Y,
    U,
    I,
    O,
    P,
    C,
    V,
    B,
    N,
    M,
    Space,
    Enter,
    Left,
    Right,
    Up,
    Down,
    Semicolon,
    Quote,
    Count
};
bool keyFromName(const std::string& name, Key& out);
const char* keyName(Key k);

class Input {
public:
    // ---- injection (front end, harness) ----
    void pointerDown(Vec2 screen) { queue_.push_back({Event::Down, 0, screen}); }
    void pointerMove(Vec2 screen) { queue_.push_back({Event::Move, 0, screen}); }
    void pointerUp(Vec2 screen) { queue_.push_back({Event::Up, 0, screen}); }
    void touchDown(int finger, Vec2 screen) { queue_.push_back({Event::TouchDown, finger, screen}); }
    void touchMove(int finger, Vec2 screen) { queue_.push_back({Event::TouchMove, finger, screen}); }
    void touchUp(int finger, Vec2 screen) { queue_.push_back({Event::TouchUp, finger, screen}); }
    void keyDown(Key k) { queue_.push_back({Event::KeyDown, static_cast<int>(k), {}}); }
    void keyUp(Key k) { queue_.push_back({Event::KeyUp, static_cast<int>(k), {}}); }
    // Notches of the mouse wheel (positive: away from the player), added up until the next frame.
    void wheel(float notches) { wheelPending_ += notches; }
    void clear();

    // Applies queued events for one frame. A button that changes twice waits for the next frame,
    // so a press and release queued together are seen on two frames, as on a device.
    void beginFrame();

    // ---- reading (components) ----
    bool getMouseButtonDown(int button = 0) const { return button == 0 && pressedThisFrame_; }
    bool getMouseButton(int button = 0) const { return button == 0 && held_; }
    bool getMouseButtonUp(int button = 0) const { return button == 0 && releasedThisFrame_; }
    Vec2 mousePosition() const { return mouse_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch& getTouch(int i) const { return touches_.at(static_cast<std::size_t>(i)); }
    bool getKeyDown(Key k) const { return keys_[idx(k)].down; }
    bool getKey(Key k) const { return keys_[idx(k)].held; }
    bool getKeyUp(Key k) const { return keys_[idx(k)].up; }
    bool pending() const { return !queue_.empty(); }
    // Wheel notches turned since the last frame.
    float wheelDelta() const { return wheel_; }

private:
    struct Event {
        enum Kind { Down, Move, Up, TouchDown, TouchMove, TouchUp, KeyDown, KeyUp } kind;
        int id;
        Vec2 pos;
    };
    struct KeyState {
        bool down = false, held = false, up = false;
    };
    static std::size_t idx(Key k) { return static_cast<std::size_t>(k); }
    void touchEvent(int finger, Vec2 pos, TouchPhase phase);

    std::deque<Event> queue_;
    Vec2 mouse_{};
    bool held_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false;
    std::vector<Touch> touches_;
    std::array<KeyState, static_cast<std::size_t>(Key::Count)> keys_{};
    float wheel_ = 0, wheelPending_ = 0;
};

}  // namespace engine
