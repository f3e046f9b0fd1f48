#pragma once
// The publisher's SDK as the publisher bridge ("AndroidTool") sees it: calls by method name
// with one text argument; answers come back as named messages to "AndroidObj". The desktop
// stands in for it: no ads, no store of its own ("NONE"), the reward clip for a rewarded video,
// the microphone permission the desktop keeps.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/host_mailbox.h"
#include "platform/microphone_permission.h"
#include "platform/reward_video.h"

namespace platform {

class PublisherSdk {
public:
    virtual ~PublisherSdk() = default;
    virtual void call(const std::string& method, const std::string& argument) = 0;
};

class FakePublisherSdk : public PublisherSdk {
public:
    void call(const std::string& method, const std::string& argument) override { calls.emplace_back(method, argument); }
    int count(const std::string& method) const {
        int n = 0;
        for (auto& c : calls) n += c.first == method;
        return n;
    }
    std::vector<std::pair<std::string, std::string>> calls;
};

class DesktopPublisherSdk : public PublisherSdk {
public:
    using LogLine = std::function<void(const std::string&)>;
    DesktopPublisherSdk(HostMailbox& mailbox, MicrophonePermission& microphone, LogLine log, std::function<void()> quit)
        : mailbox_(mailbox), microphone_(microphone), log_(std::move(log)), quit_(std::move(quit)) {}

    void setVideoPlayer(RewardVideoPlayer* p) { player_ = p; }
    void call(const std::string& method, const std::string& argument) override;

private:
    void answer(const std::string& method, const std::string& argument) {
        mailbox_.post({"AndroidObj", method, argument});
    }
    HostMailbox& mailbox_;
    MicrophonePermission& microphone_;
    LogLine log_;
    std::function<void()> quit_;
    RewardVideoPlayer* player_ = nullptr;
};

}  // namespace platform
