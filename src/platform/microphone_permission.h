#pragma once
// The microphone permission on a machine that has no runtime permissions of its own: the game
// asks the player once, on the first launch with a capture device present, and keeps the
// answer in the save. Without a capture device there is nothing to allow.
#include <functional>
#include <optional>

namespace engine {
class Store;
}

namespace platform {

class MicrophonePermission {
public:
    // `store` keeps the answer; `captureDevicePresent` is asked each time it matters, so a
    // microphone plugged in later is noticed.
    MicrophonePermission(std::function<engine::Store*()> store, std::function<bool()> captureDevicePresent)
        : store_(std::move(store)), devicePresent_(std::move(captureDevicePresent)) {}

    enum class State { Granted, Denied, Ask };
    // Granted or Denied from the stored answer; Denied with no capture device; else Ask.
    State state() const;
    std::optional<bool> storedAnswer() const;
    void answer(bool granted);
    bool devicePresent() const { return devicePresent_ && devicePresent_(); }

    static constexpr const char* kKey = "DozvolaMikrofona";

private:
    std::function<engine::Store*()> store_;
    std::function<bool()> devicePresent_;
};

}  // namespace platform
