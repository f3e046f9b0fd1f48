#pragma once
// The first scene's two bars: the timed one that ends in the Continue button (with an ad
// request on the way out), and the real one that follows the load of the main scene.
#include <memory>
#include <string>

#include "engine/core/audio_source.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "game/frame/hit_test.h"

namespace game {

class Komunikacija;

class FakeLoader : public engine::Component {
public:
    engine::Camera* HudCamera = nullptr;
    engine::GameObject* buttonObject = nullptr;  // Continue, shown when the bar is full
    Komunikacija* komunikacija = nullptr;
    engine::GameObject* loaderObject = nullptr;   // the timed bar and its frame
    engine::GameObject* loaderBar = nullptr;      // grows along x
    engine::GameObject* mikrofonEkran = nullptr;  // the microphone notice, hidden when the bar starts
    engine::AudioSource* dugme = nullptr;         // the click
    engine::GameObject* loaderPravi = nullptr;    // the real loader
    std::string rez2dKamera;

    static constexpr int kKoraka = 272;
    static constexpr float kKorak = 0.047f;

    static void describe(engine::Describe<FakeLoader>& d);
    void onEnable() override;
    void update() override;

private:
    engine::Routine puni();
    engine::Routine nastavi();
    bool pokrenut_ = false;
};

class RealLoader : public engine::Component {
public:
    engine::GameObject* loader_bar = nullptr;
    engine::GameObject* Ugasi = nullptr;
    std::shared_ptr<const engine::AsyncSceneLoad> async;
    float procenat = 0;
    std::string scena = "glavna";

    static constexpr float kDuzina = 13;

    static void describe(engine::Describe<RealLoader>& d);
    void start() override;
    void update() override;
};

}  // namespace game
