// The desktop host's side of the bridge's outside hooks: configured pages open through the link
// opener (https and mailto only), a page with no address opens nothing, "Share" fills the
// clipboard, "PodesiChatHead" tells the cat on the desktop.
#include <gtest/gtest.h>

#include <map>

#include "platform/host_bridge.h"

namespace {

// A desktop host wired to fakes that record what it asks for. Members are built in declaration
// order, so the mailbox, network, microphone and lines must stay above the host that is given them
// or writes to them.
struct Hooks : ::testing::Test {
    platform::HostMailbox mailbox;
    struct Offline : platform::NetworkState {
        bool connected() const override { return false; }
    } network;
    platform::MicrophonePermission microphone{[] { return nullptr; }, [] { return false; }};
    std::vector<std::string> lines;
    platform::DesktopHost host{mailbox, network, microphone, [this](const std::string& l) { lines.push_back(l); }};
    platform::FakeLinkOpener links;
    platform::FakeChatHead cat;
    platform::FakeClipboard clipboard;
    std::map<std::string, std::string> pages{
        {"rate", "https://example.org/rate"}, {"mail", "mailto:hi@example.org"}, {"privacy", "file:///etc/passwd"}};
    void SetUp() override {
        // The services are handed over as callables returning pointers to the fixture's own fakes,
        // so the fixture keeps ownership. A page missing from the map yields an empty string,
        // which means no address; count() is asked first because pages[p] alone would insert an
        // entry.
        host.setServices({[this] { return &links; }, [this] { return &cat; }, [this] { return &clipboard; },
                          [this](const std::string& p) { return pages.count(p) ? pages[p] : std::string(); }});
    }
};

TEST_F(Hooks, PagesOpenFromTheConfigurationAndNothingElseDoes) {
    host.call("RateLink", "");
    host.call("RateUS", "");
    host.call("MailUS", "");
    host.call("FaceLike", "");     // no address
    host.call("PrivacyLink", "");  // not an address that may be opened
    // RateLink and RateUS share the "rate" page, so its address appears twice, in call order.
    EXPECT_EQ(
        links.opened,
        (std::vector<std::string>{"https://example.org/rate", "https://example.org/rate", "mailto:hi@example.org"}));
    // A configured address that fails the check lands here, whereas FaceLike has none and reaches
    // neither list, leaving only a log line.
    EXPECT_EQ(links.refused, std::vector<std::string>{"file:///etc/passwd"});
    bool said = false;
    for (auto& l : lines) said = said || l.find("FaceLike: no address") != std::string::npos;
    EXPECT_TRUE(said);
}

TEST_F(Hooks, ShareFillsTheClipboardAndTheChatHeadFollowsTheBridge) {
    host.call("Share", "");
    EXPECT_EQ(clipboard.text, platform::DesktopHost::kShareText);
    host.call("PodesiChatHead", "UpaliHead");
    host.call("PodesiChatHead", "UgasiHead");
    // UpaliHead arrives as true and UgasiHead as false, in the order they were called.
    EXPECT_EQ(cat.calls, (std::vector<bool>{true, false}));
}

TEST(Links, OnlyHttpsAndOneMailAddressMayBeOpened) {
    struct Case {
        const char* address;
        bool ok;
    };
    // An https address needs something after the slashes and no space. A mailto address needs
    // exactly one @ with a name before it, and may carry a query such as ?subject=Maca.
    for (const Case c :
         {Case{"https://example.org/x", true}, Case{"mailto:hi@example.org", true},
          Case{"mailto:hi@example.org?subject=Maca", true}, Case{"mailto:nobody", false}, Case{"mailto:a@b@c", false},
          Case{"mailto:@example.org", false}, Case{"http://example.org", false}, Case{"https://", false},
          Case{"https://x y", false}, Case{"file:///etc/passwd", false}})
        EXPECT_EQ(platform::LinkOpener::allowed(c.address), c.ok) << c.address;
}

}  // namespace
