#pragma once
// The screens every mini-game ends and pauses with, and the jump game's in-game pause button.
// They hit-test through the scene's main camera, so a game whose camera moves keeps them under
// it (the prefabs hang them on the camera).
#include <string>

#include "engine/core/audio_source.h"
#include "engine/core/registry.h"
#include "game/frame/hit_test.h"

namespace game {

// Presses and releases on the screen's buttons through the main camera; the button pressed dips
// as a button does.
class ArcadeDugmici {
public:
    // The name released over the button that was pressed this frame, or empty.
    std::string dugme(engine::Engine& e);
    const std::string& rez() const { return press_.rez(); }

private:
    ButtonPress press_;
};

// The end-of-game screen: restart, quit (after 0.2 s), the leaderboard, and the back key.
class KrajIgrice : public engine::Component {
public:
    std::string rez;
    int KojaIgrica = 0;                   // the game's leaderboard
    std::string imeIgre;                  // the analytics event sent when the screen first shows
    engine::AudioSource* klik = nullptr;  // heard when a button acts (optional)

    static void describe(engine::Describe<KrajIgrice>& d);
    void start() override;
    void update() override;

private:
    void izadji();
    ArcadeDugmici dugmici_;
    bool izlazi_ = false;
};

// Tells the publisher's SDK each time the end screen shows (it may put an ad up).
class GameOver : public engine::Component {
public:
    static void describe(engine::Describe<GameOver>& d);
    void onEnable() override;
};

// The pause screen: resume, restart, quit, and the back key. Every way out puts time back to 1.
class PauseScript : public engine::Component {
public:
    std::string rez;
    engine::GameObject* HUD = nullptr;  // the game's in-game interface, hidden while paused
    bool landscape = false;
    engine::GameObject* Crno = nullptr;  // black cover shown while a landscape game turns back
    engine::AudioSource* klik = nullptr;

    static void describe(engine::Describe<PauseScript>& d);
    void update() override;
    void lateUpdate() override;
    void Resume();

private:
    ArcadeDugmici dugmici_;
};

// The jump game's in-game interface: its pause button asks the player to pause.
class HudSkripta : public engine::Component {
public:
    std::string rez;

    static void describe(engine::Describe<HudSkripta>& d);
    void update() override;

private:
    ArcadeDugmici dugmici_;
};

}  // namespace game
