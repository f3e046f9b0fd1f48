#pragma once
// The main scene's controller, on "Glavni": lays out the room buttons for the screen's shape,
// animates buttons when pressed and switches rooms. The cat's reactions, the lamp, the songs
// and the other buttons of the main screen join it as those parts of the game are built.
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/registry.h"
#include "game/frame/hit_test.h"

namespace game {

class ZvuciSve;

class glavniEkran : public engine::Component {
public:
    std::vector<engine::GameObject*> DugmiciDole;       // play room, dress-up, kitchen, bathroom, bedroom
    std::vector<engine::GameObject*> DugmiciDoleIznad;  // one highlight per bottom button
    std::vector<engine::GameObject*> SobePozadine;      // room backgrounds by room number
    engine::Camera* HudCamera = nullptr;
    ZvuciSve* kontrolaZvuka = nullptr;
    engine::GameObject* DressUpEkran = nullptr;

    int trenutnaSoba = 0;
    int prethodnaSoba = 0;
    std::string rez;

    static void describe(engine::Describe<glavniEkran>& d);
    void awake() override;
    void update() override;

    void PodesiDugmice();
    void UkljuciSobu(int r);
    // Plays a button's press animation; only "on" (1) does anything.
    static void AnimateButton(engine::GameObject* button, int on);

private:
    void dugmeSobe(int room);
    void show(const std::vector<engine::GameObject*>& list, int index);
    ButtonPress press_;
};

}  // namespace game
