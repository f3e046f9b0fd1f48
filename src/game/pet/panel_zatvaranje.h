#pragma once
// A panel that closes itself when its close button is tapped (pressed and released over it), or
// on the back key.
// The dialogs opened from the main screen that have no behaviour of their own yet use it.
#include "engine/core/camera.h"
#include "engine/core/registry.h"
#include "game/frame/hit_test.h"

namespace game {

class ZvuciSve;

class ZatvoriPanel : public engine::Component {
public:
    engine::GameObject* dugme = nullptr;  // the close button
    engine::Camera* HudCamera = nullptr;
    ZvuciSve* kontrolaZvuka = nullptr;
    // A dialog over the main screen while shown (the cat ignores touches, the back key closes
    // it instead of the game). The settings screen keeps its own flag and sets this false.
    bool dodatniEkran = true;

    static void describe(engine::Describe<ZatvoriPanel>& d);
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void lateUpdate() override;

private:
    void zatvori();
    ButtonPress press_;
};

}  // namespace game
