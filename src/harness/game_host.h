#pragma once
// One running copy of the game: the engine, the store, the game's components and the services
// they reach. The desktop app and the headless harness both drive one of these.
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "harness/sound_recorder.h"
#include "platform/chat_head.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/game_services.h"
#include "platform/host_bridge.h"
#include "platform/host_mailbox.h"
#include "platform/microphone_permission.h"
#include "platform/network_state.h"
#include "platform/publisher_sdk.h"
#include "platform/web_get.h"
#include "platform/link_opener.h"
#include "platform/local_notifications.h"
#include "platform/screenshots.h"

namespace harness {

struct HostOptions {
    std::string assets;     // the assets folder
    std::string storePath;  // ":memory:" for tests
    engine::Vec2 screen{540, 960};
    uint64_t seed = 12345;
    bool verbose = false;
    std::string firstScene = "prvaScena";
    // Headless runs go faster than real time: a background scene load is waited for within
    // its frame, so that a run is the same every time.
    bool waitForLoads = false;
    // A message that no component answers stops the run (tests, scripts) instead of being
    // logged once (the game).
    bool strictMessages = true;
};

class GameHost {
public:
    GameHost(HostOptions options, platform::LocalClock& clock);
    ~GameHost();

    // Starts the app as a new process would: shared flags back to their initial values, every
    // object gone, the store read again from its file, the first scene loaded.
    void launch();
    // Loads a scene directly (throws engine::SceneError for a bad one).
    void loadScene(const std::string& name);
    void frame(double realDt);
    // The window's close button, or the system ending the app: quits as the back key would.
    void close();
    void pause(bool paused);
    bool paused() const { return paused_; }
    bool quit() const { return engine_->quitRequested(); }

    engine::Engine& engine() { return *engine_; }
    engine::Store& store() { return *store_; }
    platform::LocalClock& clock() { return clock_; }
    const HostOptions& options() const { return options_; }
    // The random source's seed, now and for every later launch (as --seed would give it).
    void seed(uint64_t s) {
        options_.seed = s;
        engine_->random().seed(s);
    }
    void setScreen(engine::Vec2 px) { engine_->setScreenSize(px); }
    // The window's screenshot service replaces the recording one of headless runs.
    void setScreenshots(platform::Screenshots* s) { engine_->provide<platform::Screenshots>(s ? s : &recordedShots_); }
    platform::RecordingScreenshots& recordedShots() { return recordedShots_; }
    // Reminders: recorded in headless runs; the window uses the desktop's notifications.
    void setNotifications(platform::LocalNotifications* n) {
        engine_->provide<platform::LocalNotifications>(n ? n : &recordedNotes_);
    }
    platform::FakeNotifications& recordedNotifications() { return recordedNotes_; }
    // Pages to open (store pages): recorded in headless runs; the window opens them for real.
    void setLinkOpener(platform::LinkOpener* l) { engine_->provide<platform::LinkOpener>(l ? l : &recordedLinks_); }
    platform::FakeLinkOpener& recordedLinks() { return recordedLinks_; }
    // Game services: a local profile kept in the save, unless a test puts its own in.
    void setGameServices(platform::GameServices* g) {
        engine_->provide<platform::GameServices>(g ? g : localServices_.get());
    }
    platform::LocalGameServices& localGameServices() { return *localServices_; }
    const std::string& dataPath() const { return paths_.dataPath; }
    // The cat on the desktop: the wish is recorded in headless runs; the window shows her.
    void setChatHead(platform::ChatHead* c) { engine_->provide<platform::ChatHead>(c ? c : &recordedChatHead_); }
    platform::FakeChatHead& recordedChatHead() { return recordedChatHead_; }
    // Where "Share" puts its text: kept in headless runs; the window's is the desktop's.
    void setClipboard(platform::Clipboard* c) { engine_->provide<platform::Clipboard>(c ? c : &recordedClipboard_); }
    platform::FakeClipboard& recordedClipboard() { return recordedClipboard_; }
    // What the game plays, written down frame by frame while it records.
    SoundRecorder& soundRecorder() { return recorder_; }

    // The host and the publisher's SDK: the desktop's, unless a test provides fakes through
    // the engine. Their answers wait in the mailbox and are delivered before each frame.
    platform::HostMailbox& mailbox() { return mailbox_; }
    platform::DesktopHost& desktopHost() { return *desktopHost_; }
    platform::MicrophonePermission& microphonePermission() { return *microphone_; }
    // The network the desktop host reports (the machine's own unless a test sets one).
    void setNetwork(const platform::NetworkState* n) { network_ = n ? n : &systemNetwork_; }
    void deliverHostMessages();

private:
    void shutDown();
    void raiseUnanswered();
    HostOptions options_;
    platform::LocalClock& clock_;
    std::unique_ptr<engine::Store> store_;
    std::unique_ptr<engine::Engine> engine_;
    bool paused_ = false;
    platform::RecordingScreenshots recordedShots_;
    platform::FakeNotifications recordedNotes_;
    platform::FakeLinkOpener recordedLinks_;
    std::unique_ptr<platform::LocalGameServices> localServices_;
    platform::AppPaths paths_;
    SoundRecorder recorder_;
    platform::FakeChatHead recordedChatHead_;
    platform::FakeClipboard recordedClipboard_;
    platform::HostMailbox mailbox_;
    platform::SystemNetworkState systemNetwork_;
    const platform::NetworkState* network_ = &systemNetwork_;
    struct NetworkView : platform::NetworkState {
        const GameHost* host;
        explicit NetworkView(const GameHost* h) : host(h) {}
        bool connected() const override { return host->network_->connected(); }
    } networkView_{this};
    std::unique_ptr<platform::MicrophonePermission> microphone_;
    std::unique_ptr<platform::DesktopHost> desktopHost_;
    std::unique_ptr<platform::DesktopPublisherSdk> desktopSdk_;
    std::unique_ptr<platform::CurlWebGet> webGet_;
    std::unique_ptr<platform::RewardVideoPlayer> rewardClip_;
};

}  // namespace harness
