#pragma once
// Plays the game as a player would: touches at the screen points of named objects (so the
// hit-test runs for real), keys, frames of 1/60 s. Shared by the test harness, the script
// runner and the windowed screenshot mode.
#include <functional>
#include <optional>
#include <string>

#include "harness/game_host.h"

namespace harness {

class Driver {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    Driver(GameHost& host, std::function<void(double)> frame);

    // Screen point (pixels, origin bottom-left) of an object name or "/path": the centre of its
    // collider as seen by the camera that draws it. Empty when the object is not found.
    std::optional<engine::Vec2> screenPoint(const std::string& nameOrPath) const;
    std::string lastError() const { return error_; }

    void frames(int n);
    void wait(double seconds);  // frames of 1/60 s of real time
    bool tap(const std::string& name);
    bool press(const std::string& name);
    void pressAt(engine::Vec2 p);
    bool move(const std::string& name);
    void moveTo(engine::Vec2 p);
    void release();
    bool drag(const std::string& from, const std::string& to, double seconds = 0.5);
    bool swipe(const std::string& name, engine::Vec2 delta, double seconds = 0.25);
    void key(engine::Key k);  // press and release
    void back() { key(engine::Key::Back); }

    // After a launch: plays the first scene through as a player would (answers the microphone
    // screen, waits for the bar, taps Continue) until the main scene is there. False, with
    // lastError(), when it does not arrive within a minute of game.
    bool playFirstScene();

    GameHost& host() { return host_; }

private:
    void glide(engine::Vec2 from, engine::Vec2 to, double seconds);
    GameHost& host_;
    std::function<void(double)> frame_;
    engine::Vec2 pointer_{};
    mutable std::string error_;
};

}  // namespace harness
