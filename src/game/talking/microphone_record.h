#pragma once
// Push-to-talk: hold the microphone button (or the space bar) and talk; let go and the cat says
// it back in a higher voice that rises and falls a little with time. The first press on a fresh
// install only asks for the microphone; recording starts on a later press.
#include <string>

#include "engine/core/registry.h"
#include "game/frame/hit_test.h"

namespace engine {
class AudioSource;
class Camera;
class TextRenderer;
}  // namespace engine

namespace game {

class MicrophoneRecord : public engine::Component {
public:
    static constexpr int kSekundi = 60;
    static constexpr const char* kNemaMikrofona = "未检测到麦克风设备。";

    std::string selectedDevice;  // empty until the microphone is granted and found
    bool isRecording = false;
    int sampleRate = 44100;
    engine::GameObject* glavni = nullptr;  // the main screen controller's object, found at start
    engine::TextRenderer* log = nullptr;   // says why she cannot hear
    engine::GameObject* dugme = nullptr;   // the microphone button
    engine::Camera* HudCamera = nullptr;
    engine::GameObject* slusanje = nullptr;  // the automatic cycle's listening object, closed while held

    static void describe(engine::Describe<MicrophoneRecord>& d);
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void StartRecording();
    void StopRecording();
    // The publisher bridge's answer to the microphone request ("1" allowed).
    void MikrofonOdgovor(const std::string& odgovor);

    bool plays() const;
    engine::AudioSource* kanal() const { return kanal_; }

private:
    void pitaj();
    void poruka(const std::string& tekst);
    engine::AudioSource* kanal_ = nullptr;
    ButtonPress press_;
    bool drzi_ = false;
};

// The microphone button is there exactly while the game's own view is and the mini-game hub is not.
class ShowMicrophone : public engine::Component {
public:
    engine::GameObject* microphone = nullptr;
    engine::GameObject* gameView = nullptr;
    engine::GameObject* miniGame = nullptr;
    static void describe(engine::Describe<ShowMicrophone>& d);
    void fixedUpdate() override;
};

}  // namespace game
