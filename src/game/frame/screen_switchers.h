#pragma once
// The screen switchers: the main scene's numbered panels and tic-tac-toe's panels.
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "game/frame/shared_flags.h"

namespace game {

class kontrolaEkrana : public engine::Component, public kontrolaEkranaFlags {
public:
    // Sent by name from other code.
    MACA_OP_NAMES(UpaliEkran)

    std::vector<engine::GameObject*> ekrani;  // panel n is entry n-1
    engine::GameObject* odgledaoVideo = nullptr;

    static void describe(engine::Describe<kontrolaEkrana>& d);
    // Hides every panel and shows the n-th (from 1); right after a mini-game it shows the hub.
    void UpaliEkran(int n);
    void UpaliOdgledaoVideo();
};

class GlavnaSve : public engine::Component {
public:
    std::vector<engine::GameObject*> Ekrani;
    MACA_OP_NAMES(UkljuciEkran)

    static void describe(engine::Describe<GlavnaSve>& d);
    void start() override;
    // Shows exactly the panel with index t (from 0), hiding the others.
    void UkljuciEkran(const std::string& t);
};

}  // namespace game
