/*
 * A pager driven by a single page number, which Napred and Nazad step and prikazi turns into
 * visible objects.
 */
#pragma once
// A three-page instructions viewer with forward and back buttons.
#include "engine/core/camera.h"
#include "engine/core/registry.h"
#include "game/frame/hit_test.h"

namespace game {

class Tutorial : public engine::Component {
public:
    engine::GameObject* Tutorial1 = nullptr;
    engine::GameObject* Tutorial2 = nullptr;
    engine::GameObject* Tutorial3 = nullptr;
    // Off while the viewer is open and on again when it closes; like the pages, it may be null.
    engine::GameObject* HolderPrviMeni = nullptr;
    // From 1 to 3; onEnable and zatvori both set it back to 1.
    int stranica = 1;

    static void describe(engine::Describe<Tutorial>& d);
    void onEnable() override;
    void update() override;
    void Napred();
    void Nazad();

private:
    void prikazi();
    void zatvori();
    ButtonPress press_;
};

}  // namespace game
