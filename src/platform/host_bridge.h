#pragma once
// The host the game runs in, as the host bridge ("Komunikacija") sees it: the bridge's hooks
// reach it by method name with one text argument, and it answers with named messages to
// "Komunikacija" through the mailbox. On a phone this is the Android activity; here it is the
// desktop, which has no ads, keeps its own microphone permission and plays a reward clip of
// the game's own for a rewarded video.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/chat_head.h"
#include "platform/clipboard.h"
#include "platform/host_mailbox.h"
#include "platform/link_opener.h"
#include "platform/microphone_permission.h"
#include "platform/network_state.h"
#include "platform/reward_video.h"

namespace platform {

class HostBridge {
public:
    virtual ~HostBridge() = default;
    // The game's end of the channel is up (once a launch): the host says what it knows.
    virtual void attached() = 0;
    // A hook of the bridge by name; `argument` is its one argument as text (empty for none).
    virtual void call(const std::string& method, const std::string& argument) = 0;
    // Whether a full-screen advertisement (which pauses the app) comes up after an ad request.
    virtual bool adFollowsRequest() const = 0;
};

// Plays a rewarded video with the game's sound off around it; `watched` runs when it was seen
// to the end. False when no video can be shown now.
bool playRewardVideo(HostMailbox& mailbox, RewardVideoPlayer* player, std::function<void()> watched);

// Tests: remembers every call and answers nothing by itself.
class FakeHost : public HostBridge {
public:
    void attached() override { ++attaches; }
    void call(const std::string& method, const std::string& argument) override { calls.emplace_back(method, argument); }
    bool adFollowsRequest() const override { return adsFollow; }
    bool called(const std::string& method) const {
        for (auto& c : calls)
            if (c.first == method) return true;
        return false;
    }

    std::vector<std::pair<std::string, std::string>> calls;
    int attaches = 0;
    bool adsFollow = true;  // a phone's host, which does show an ad
};

// What the desktop host reaches for the bridge's outside hooks, looked up when a hook comes (the
// window puts in the real ones after the host is made). `address` is a page's configured address
// ("rate", "moreGames", "privacy", "like", "follow", "mail"), empty when there is none.
struct DesktopHostServices {
    std::function<LinkOpener*()> links;
    std::function<ChatHead*()> chatHead;
    std::function<Clipboard*()> clipboard;
    std::function<std::string(const std::string& page)> address;
};

class DesktopHost : public HostBridge {
public:
    static constexpr const char* kShareText =
        "Maca is a cat who lives in a little house and says back everything you tell her. Come and play with her!";
    using LogLine = std::function<void(const std::string&)>;
    DesktopHost(HostMailbox& mailbox, const NetworkState& network, MicrophonePermission& microphone, LogLine log)
        : mailbox_(mailbox), network_(network), microphone_(microphone), log_(std::move(log)) {}

    void setVideoPlayer(RewardVideoPlayer* p) { player_ = p; }
    void setServices(DesktopHostServices s) { services_ = std::move(s); }
    void attached() override;
    void call(const std::string& method, const std::string& argument) override;
    bool adFollowsRequest() const override { return false; }

private:
    void tell(const std::string& method, const std::string& argument = {});
    void reportNetwork();
    void openPage(const std::string& hook, const std::string& page);
    HostMailbox& mailbox_;
    const NetworkState& network_;
    MicrophonePermission& microphone_;
    LogLine log_;
    RewardVideoPlayer* player_ = nullptr;
    DesktopHostServices services_;
};

}  // namespace platform
