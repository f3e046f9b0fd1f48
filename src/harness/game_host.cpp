#include "harness/game_host.h"

#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/core/audio_system.h"
#include "engine/core/scene_loader.h"
#include "game/game.h"
#include "game/screens/linkovi.h"
#include "game/services/nagradni_snimak.h"

namespace harness {

namespace {
// What the desktop's notification says for each achievement (assets/config/igre_servisi.json).
std::map<std::string, std::string> achievementNames(engine::Engine& e) {
    std::map<std::string, std::string> names;
    auto text = e.resources().readText("config/igre_servisi.json");
    if (!text) return names;
    try {
        auto j = engine::json::parse(*text, nullptr, true, true);
        for (auto& a : j.value("AchIDs", engine::json::array()))
            if (a.is_object() && a.contains("id") && a.contains("ime"))
                names[a["id"].get<std::string>()] = a["ime"].get<std::string>();
    } catch (const std::exception&) {
        // The game's own reading of the file says what is wrong with it.
    }
    return names;
}
}  // namespace

GameHost::GameHost(HostOptions options, platform::LocalClock& clock) : options_(std::move(options)), clock_(clock) {
    engine_ = std::make_unique<engine::Engine>(options_.assets);
    engine_->log().setEcho(options_.verbose);
    engine::Log& log = engine_->log();
    store_ = std::make_unique<engine::Store>(options_.storePath, [&log](const std::string& w) {
        std::fprintf(stderr, "maca: %s\n", w.c_str());
        log.write("store: " + w);
    });
    engine_->setStore(store_.get());
    engine_->setScreenSize(options_.screen);
    engine_->setWaitForBackgroundLoads(options_.waitForLoads);
    engine_->random().seed(options_.seed);
    engine_->provide<platform::LocalClock>(&clock_);
    engine_->provide<platform::Screenshots>(&recordedShots_);
    engine_->provide<platform::LocalNotifications>(&recordedNotes_);
    engine_->provide<platform::LinkOpener>(&recordedLinks_);
    engine_->provide<platform::ChatHead>(&recordedChatHead_);
    paths_.dataPath = options_.storePath == ":memory:"
        ? std::string(".")
        : std::filesystem::path(options_.storePath).parent_path().string();
    engine_->provide<platform::AppPaths>(&paths_);
    localServices_ = std::make_unique<platform::LocalGameServices>(
        [this] { return store_.get(); }, [this] { return engine_->service<platform::LocalNotifications>(); });
    localServices_->setAchievementNames(achievementNames(*engine_));
    engine_->provide<platform::GameServices>(localServices_.get());
    engine_->setStrictMessages(options_.strictMessages);
    engine::SceneLoader::loadProject(*engine_);
    game::registerGame(*engine_);

    engine::Engine* e = engine_.get();
    microphone_ = std::make_unique<platform::MicrophonePermission>([this] { return store_.get(); },
                                                                   [e] {
                                                                       auto* a = e->system<engine::AudioSystem>();
                                                                       return a && !a->microphone().devices().empty();
                                                                   });
    auto debug = [e](const std::string& line) { e->log().write(line); };
    desktopHost_ = std::make_unique<platform::DesktopHost>(mailbox_, networkView_, *microphone_, debug);
    desktopSdk_ = std::make_unique<platform::DesktopPublisherSdk>(mailbox_, *microphone_, debug, [e] { e->quit(); });
    webGet_ = std::make_unique<platform::CurlWebGet>();
    desktopHost_->setServices({[e] { return e->service<platform::LinkOpener>(); },
                               [e] { return e->service<platform::ChatHead>(); },
                               [e] { return e->service<platform::Clipboard>(); },
                               [e](const std::string& page) {
                                   const game::Linkovi l = game::ucitajLinkove(*e);
                                   if (page == "rate") return l.rate;
                                   if (page == "moreGames") return l.moreGames;
                                   if (page == "privacy") return l.privacy;
                                   if (page == "like") return l.like;
                                   if (page == "follow") return l.follow;
                                   if (page == "mail") return l.mail;
                                   return std::string();
                               }});
    rewardClip_ = game::napraviNagradniSnimak(*engine_);
    desktopHost_->setVideoPlayer(rewardClip_.get());
    desktopSdk_->setVideoPlayer(rewardClip_.get());
    engine_->provide<platform::HostBridge>(desktopHost_.get());
    engine_->provide<platform::MicrophonePermission>(microphone_.get());
    engine_->provide<platform::Clipboard>(&recordedClipboard_);
    engine_->provide<platform::PublisherSdk>(desktopSdk_.get());
    engine_->provide<platform::WebGet>(webGet_.get());
    engine_->provide<platform::HostMailbox>(&mailbox_);
}

GameHost::~GameHost() {
    if (store_) store_->commit();
    engine_.reset();  // components may still write to the store as they go
}

void GameHost::launch() {
    engine_->unloadEverything();
    engine_->clearQuit();
    engine_->flags().resetAll();
    engine_->input().clear();
    engine_->time() = engine::Time{};
    engine_->random().seed(options_.seed);
    store_->reload();
    mailbox_.take();  // a new process has heard nothing yet
    paused_ = false;
    engine_->log().mark();
    engine_->loadScene(options_.firstScene);
    raiseUnanswered();
}

void GameHost::loadScene(const std::string& name) {
    engine_->clearQuit();
    engine_->loadScene(name);
    raiseUnanswered();
}

void GameHost::deliverHostMessages() {
    for (auto& m : mailbox_.take()) {
        engine::GameObject* o = engine_->find(m.object);
        if (!o) {
            engine_->note("host: " + m.method + " for " + m.object + ", which is not there");
            continue;
        }
        // The host is outside our code: a method nobody answers is its mistake, said once here.
        if (!o->sendMessage(m.method, m.argument, engine::Receiver::Optional))
            engine_->note("host: " + m.object + " does not answer " + m.method);
    }
}

void GameHost::frame(double realDt) {
    if (engine_->quitRequested()) return;
    deliverHostMessages();
    engine_->step(realDt);
    recorder_.frame(*engine_, realDt);
    if (engine_->quitRequested()) shutDown();
    raiseUnanswered();
}

void GameHost::close() {
    if (engine_->quitRequested()) return;
    engine_->quit();
    shutDown();
    raiseUnanswered();
}

void GameHost::shutDown() {
    // The process ends here: every object goes now, at the time of leaving, as the app's
    // teardown would (a later launch must not see a scene closing at its own clock).
    engine_->unloadEverything();
    store_->commit();
}

void GameHost::pause(bool p) {
    if (p == paused_) return;
    paused_ = p;
    engine_->applicationPause(p);
    raiseUnanswered();
}

void GameHost::raiseUnanswered() {
    if (auto fault = engine_->takeMessageFault()) throw engine::MessageError(*fault);
}

}  // namespace harness
