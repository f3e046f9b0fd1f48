#pragma once
// What the host (the desktop standing in for the phone's activity and its publisher's SDK) has
// to say to the game: named messages for a game object, one text argument each. The host may
// post from any thread; the game takes them on its main thread between frames, in order.
#include <mutex>
#include <string>
#include <vector>

namespace platform {

struct HostMessage {
    std::string object;
    std::string method;
    std::string argument;
    friend bool operator==(const HostMessage&, const HostMessage&) = default;
};

class HostMailbox {
public:
    void post(HostMessage m) {
        std::lock_guard<std::mutex> lock(mutex_);
        waiting_.push_back(std::move(m));
    }
    std::vector<HostMessage> take() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<HostMessage> out;
        out.swap(waiting_);
        return out;
    }

private:
    std::mutex mutex_;
    std::vector<HostMessage> waiting_;
};

}  // namespace platform
