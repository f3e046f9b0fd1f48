/*
 * Turns queued pointer, touch, key and wheel input into state that holds still for one frame.
 * beginFrame clears the last frame's one-frame flags, then applies events from the front of the
 * queue through touchEvent and the key table. It stops at the first event that would press or
 * release the same key, finger or pointer twice, and leaves the rest for later frames. The mouse
 * and finger 0 drive each other, so code may read either one.
 */
#include "engine/core/input.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace engine {

namespace {
// Indexed by Key, so the order must match the enum; the assert below checks only the count.
const char* const kKeyNames[] = {"back",  "a",     "s",    "t",     "z",  "x",    "r",         "d",    "f",
                                 "g",     "h",     "j",    "k",     "l",  "q",    "w",         "e",    "y",
                                 "u",     "i",     "o",    "p",     "c",  "v",    "b",         "n",    "m",
                                 "space", "enter", "left", "right", "up", "down", "semicolon", "quote"};
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == static_cast<std::size_t>(Key::Count));
}  // namespace

// Ignores case, and leaves out untouched when the name is unknown.
bool keyFromName(const std::string& name, Key& out) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "escape" || lower == "backspace") lower = "back";
    for (std::size_t i = 0; i < static_cast<std::size_t>(Key::Count); ++i)
        if (lower == kKeyNames[i]) {
            out = static_cast<Key>(i);
            return true;
        }
    return false;
}

const char* keyName(Key k) { return kKeyNames[static_cast<std::size_t>(k)]; }

// Held keys and touches vanish without an up flag or an Ended phase, and events still queued are
// lost.
void Input::clear() {
    queue_.clear();
    held_ = pressedThisFrame_ = releasedThisFrame_ = false;
    touches_.clear();
    keys_ = {};
    wheel_ = wheelPending_ = 0;
}

void Input::touchEvent(int finger, Vec2 pos, TouchPhase phase) {
    for (auto& t : touches_) {
        if (t.fingerId != finger) continue;
        // Adds up over the frame: moves from x 10 to 14 to 20 give a delta of 10.
        t.deltaPosition = t.deltaPosition + (pos - t.position);
        t.position = pos;
        if (phase == TouchPhase::Moved && t.phase == TouchPhase::Began) return;  // began wins this frame
        t.phase = phase;
        return;
    }
    touches_.push_back({finger, pos, {}, phase});
}

void Input::beginFrame() {
    pressedThisFrame_ = releasedThisFrame_ = false;
    wheel_ = wheelPending_;
    wheelPending_ = 0;
    for (auto& k : keys_) k.down = k.up = false;
    // Touches that ended last frame are gone; the rest stand still until they move.
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }

    // What has already gone down or up in this call.
    std::set<int> changedKeys, changedFingers;
    bool pointerChanged = false;
    while (!queue_.empty()) {
        Event e = queue_.front();
        switch (e.kind) {
            case Event::Down:
            case Event::Up: {
                // Returning before the pop keeps this event and all behind it in order. With Down
                // and Up queued together, this frame reports the press and the next the release;
                // applied at once, the touch would go straight from Began to Ended.
                if (pointerChanged || changedFingers.count(0)) return;  // next frame
                pointerChanged = true;
                mouse_ = e.pos;
                const bool down = e.kind == Event::Down;
                // A repeated Down sets no flag, yet still uses up the pointer's one change for
                // this frame.
                if (down == held_) break;  // no change
                held_ = down;
                (down ? pressedThisFrame_ : releasedThisFrame_) = true;
                // The pointer is also finger 0, as a phone reports its first touch.
                touchEvent(0, e.pos, down ? TouchPhase::Began : TouchPhase::Ended);
                changedFingers.insert(0);
                break;
            }
            case Event::Move:
                mouse_ = e.pos;
                if (held_) touchEvent(0, e.pos, TouchPhase::Moved);
                break;
            case Event::TouchDown:
            case Event::TouchUp: {
                if (changedFingers.count(e.id)) return;
                changedFingers.insert(e.id);
                const bool down = e.kind == Event::TouchDown;
                touchEvent(e.id, e.pos, down ? TouchPhase::Began : TouchPhase::Ended);
                if (e.id == 0) {  // the first finger drives the pointer
                    pointerChanged = true;
                    mouse_ = e.pos;
                    if (down != held_) {
                        held_ = down;
                        (down ? pressedThisFrame_ : releasedThisFrame_) = true;
                    }
                }
                break;
            }
            case Event::TouchMove:
                touchEvent(e.id, e.pos, TouchPhase::Moved);
                if (e.id == 0) mouse_ = e.pos;
                break;
            case Event::KeyDown:
            case Event::KeyUp: {
                if (changedKeys.count(e.id)) return;
                changedKeys.insert(e.id);
                auto& k = keys_[static_cast<std::size_t>(e.id)];
                const bool down = e.kind == Event::KeyDown;
                // A repeated KeyDown while the key is held does not raise down again.
                if (down != k.held) {
                    k.held = down;
                    (down ? k.down : k.up) = true;
                }
                break;
            }
        }
        // Reached only once the event has been applied.
        queue_.pop_front();
    }
}

}  // namespace engine
