/*
 * Plays the game through its input layer. screenPoint() turns an object's name into a pixel
 * position, and the press, move and release calls feed such positions to the engine, running a
 * frame after each so the game can react before the next. Calls that take a name return false when
 * it has no screen point, with the reason left in error_. playFirstScene() builds on these to
 * reach the main scene.
 */
#include "harness/driver.h"

#include <chrono>
#include <thread>

#include <cmath>

namespace harness {

using engine::Vec2;

Driver::Driver(GameHost& host, std::function<void(double)> frame) : host_(host), frame_(std::move(frame)) {}

std::optional<Vec2> Driver::screenPoint(const std::string& name) const {
    engine::Engine& e = host_.engine();
    engine::GameObject* o = e.find(name);
    if (!o) {
        error_ = "no active object \"" + name + "\"";
        return std::nullopt;
    }
    engine::Vec3 world = o->transform().position();
    // The object's own collider comes first, then one found among its children; the plain position
    // is used only when there is neither.
    if (auto* c = o->getComponent<engine::Collider>()) world = c->worldCenter();
    else if (auto* cc = o->getComponentInChildren<engine::Collider>()) world = cc->worldCenter();
    engine::Camera* cam = e.cameraFor(*o);
    if (!cam) {
        error_ = "no camera draws \"" + name + "\"";
        return std::nullopt;
    }
    engine::Vec3 s = cam->worldToScreenPoint(world);
    return Vec2{s.x, s.y};
}

void Driver::frames(int n) {
    for (int i = 0; i < n && !host_.quit(); ++i) frame_(kFrame);
}

// Rounds to the nearest frame: 0.25 s is 15 frames, and less than half a frame runs none.
void Driver::wait(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

void Driver::pressAt(Vec2 p) {
    pointer_ = p;
    host_.engine().input().pointerDown(p);
    frames(1);
}

void Driver::moveTo(Vec2 p) {
    pointer_ = p;
    host_.engine().input().pointerMove(p);
    frames(1);
}

void Driver::release() {
    host_.engine().input().pointerUp(pointer_);
    frames(1);
}

bool Driver::press(const std::string& name) {
    auto p = screenPoint(name);
    if (!p) return false;
    pressAt(*p);
    return true;
}

bool Driver::move(const std::string& name) {
    auto p = screenPoint(name);
    if (!p) return false;
    moveTo(*p);
    return true;
}

bool Driver::tap(const std::string& name) {
    auto p = screenPoint(name);
    if (!p) return false;
    pressAt(*p);
    release();
    return true;
}

void Driver::glide(Vec2 from, Vec2 to, double seconds) {
    pressAt(from);
    // At least one step, so even a zero duration reaches the target. With 0.5 s there are 30
    // moves, and t runs from 1/30 to 1.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        moveTo(from + (to - from) * t);
    }
    release();
}

bool Driver::drag(const std::string& from, const std::string& to, double seconds) {
    auto a = screenPoint(from);
    auto b = screenPoint(to);
    // Both ends are looked up before anything is pressed, so a missing target does not leave the
    // pointer held down.
    if (!a || !b) return false;
    glide(*a, *b, seconds);
    return true;
}

bool Driver::swipe(const std::string& name, Vec2 delta, double seconds) {
    auto a = screenPoint(name);
    if (!a) return false;
    glide(*a, *a + delta, seconds);
    return true;
}

void Driver::key(engine::Key k) {
    host_.engine().input().keyDown(k);
    // A frame between down and up lets the game see the key held before it is released.
    frames(1);
    host_.engine().input().keyUp(k);
    frames(1);
}

bool Driver::playFirstScene() {
    engine::Engine& e = host_.engine();
    // Two limits apply: 3600 passes, a minute of game time, and 60 s of real time for the
    // uncounted waiting below.
    const auto wallLimit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int i = 0; i < 60 * 60; ++i) {
        if (host_.quit()) break;
        if (e.scene().name == "glavna" && !e.sceneLoadPending()) return true;
        // The real loader waits for sounds made on other threads, in real time: frames here go
        // far faster than that, so they are not counted while it waits.
        if (e.sceneLoadPending() && std::chrono::steady_clock::now() < wallLimit) {
            // Cancels the loop's own increment. Once the real-time limit has passed, waiting
            // counts again, so a load that never finishes still ends the loop.
            --i;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // The microphone screen (a first launch with a microphone): the player lets her listen.
        for (const char* button : {"OKDdduggme", "ContinueButton"})
            if (engine::GameObject* b = e.find(button); b && screenPoint(button)) {
                // One button per pass. The tap runs two frames of its own, so such a pass takes
                // three.
                tap(button);
                break;
            }
        frames(1);
    }
    error_ = "the first scene did not lead to the main scene (it is \"" + e.scene().name + "\")";
    return false;
}

}  // namespace harness
