#pragma once
// The desktop's rewarded video: a clip of the game's own, about 15 s, drawn over whatever is on
// screen. The cat performs one of her six songs on a little stage, a countdown runs, and a
// close button ends it early. Watched to the end, the host pays as an advertiser's video would.
// While it plays the game's own time stands still and no touch reaches the game below.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/audio_source.h"
#include "engine/core/camera.h"
#include "engine/core/registry.h"
#include "engine/core/render.h"
#include "platform/reward_video.h"

namespace game {

class NagradniSnimak : public engine::Component {
public:
    engine::Camera* kamera = nullptr;
    engine::TextRenderer* odbrojavanje = nullptr;  // the seconds left
    engine::GameObject* dugmeZatvori = nullptr;
    engine::GameObject* macka = nullptr;      // dances
    engine::GameObject* traka = nullptr;      // grows as the clip goes
    std::vector<engine::AudioSource*> pesme;  // the six songs
    std::vector<engine::GameObject*> note;    // float up in turn
    float trajanje = 15;

    // The clip on screen (its flag, NagradniSnimakFlags::prikazan, blocks the game's hit-test).
    static inline NagradniSnimak* Instanca = nullptr;

    static void describe(engine::Describe<NagradniSnimak>& d);
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // How it ended; called once.
    std::function<void(bool watchedToEnd)> kraj;
    int pesma() const { return pesma_; }
    float proteklo() const { return proteklo_; }
    // Ends it now, as the close button does.
    void zatvori() { zavrsi(false); }

private:
    void zavrsi(bool doKraja);
    void pleshi();
    float proteklo_ = 0;
    int pesma_ = -1;
    bool gotov_ = false;
    float staraSkala_ = 1;
    bool staroDodatni_ = false;
    std::string pritisnut_;
};

// Plays the clip for the desktop's host and SDK: one at a time, made from its prefab.
class NagradniSnimakPlayer : public platform::RewardVideoPlayer {
public:
    explicit NagradniSnimakPlayer(engine::Engine& e) : engine_(e) {}
    bool play(std::function<void(bool watchedToEnd)> done) override;
    static constexpr const char* kSablon = "NagradniSnimak";

private:
    engine::Engine& engine_;
};

std::unique_ptr<platform::RewardVideoPlayer> napraviNagradniSnimak(engine::Engine& e);

}  // namespace game
