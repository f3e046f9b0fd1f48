#pragma once
// The code-breaking game's start menu: play, how to play, top scores, exit. The first entry
// ever opens the instructions instead, and a "Restart" from the board goes straight back to it.
#include <string>

#include "engine/core/registry.h"
#include "engine/core/render.h"
#include "engine/core/shared_flags.h"
#include "game/frame/hit_test.h"

namespace game {

// False when the scene is entered from the hub; true once it has started, so that a reload of
// the scene goes straight to the board.
#define POCETNI_MASTERMIND_FLAGS(X) X(bool, IzMastermind, false)

class PocetniMastermind : public engine::Component {
public:
    MACA_SHARED_FLAGS("PocetniMastermind", POCETNI_MASTERMIND_FLAGS)

    std::string rez;
    engine::GameObject* Tutorijal = nullptr;
    engine::GameObject* Master = nullptr;
    engine::GameObject* Meni = nullptr;           // the menu's own panel, hidden when something else opens
    engine::GameObject* NajboljiPanel = nullptr;  // the best total, over the menu
    engine::TextRenderer* NajboljiText = nullptr;

    static void describe(engine::Describe<PocetniMastermind>& d);
    void awake() override;
    void start() override;
    void update() override;

    double vremeUcitavanja() const { return ucitano_; }

private:
    void pusti(int zvuk);
    void sakrijMeni();
    bool meniPrikazan() const;
    ButtonPress press_;
    double ucitano_ = 0;
    bool najboljiPritisnut_ = false;
};

}  // namespace game
