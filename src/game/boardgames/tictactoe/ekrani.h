#pragma once
// The tic-tac-toe scene around its boards: the game screen's menu bar, the statistics screen
// and its figures, and the themes screen with the mark themes it applies to both boards.
#include <array>
#include <string>
#include <vector>

#include "engine/core/audio_source.h"
#include "engine/core/registry.h"
#include "engine/core/render.h"
#include "game/frame/hit_test.h"

namespace game {

// The game screen's menu bar: statistics, themes, and the back key out of the game.
class GamePlay : public engine::Component {
public:
    std::string rez;
    engine::GameObject* Manager = nullptr;  // the one-player board's object
    engine::AudioSource* DugmeZvuk = nullptr;
    static void describe(engine::Describe<GamePlay>& d);
    void onEnable() override { press_ = {}; }
    void start() override;
    void update() override;

private:
    ButtonPress press_;
};

// The statistics figures, on the object "Start".
class StartScript : public engine::Component {
public:
    // Three texts each: X wins, O wins, draws.
    std::vector<engine::TextRenderer*> Total, Easy, Medium, Hard, Expert, TwoPlayers;
    engine::GameObject* Statistika = nullptr;
    MACA_OP_NAMES(PrikaziStatistiku, ResetujStatistiku1, ResetujStatistiku2)
    static void describe(engine::Describe<StartScript>& d);
    void PrikaziStatistiku();
    void ResetujStatistiku1();
    void ResetujStatistiku2();

private:
    std::array<std::vector<engine::TextRenderer*>*, 5> jednog() { return {&Total, &Easy, &Medium, &Hard, &Expert}; }
};

// The statistics screen's buttons.
class StatsSkripta : public engine::Component {
public:
    std::string rez;
    engine::AudioSource* DugmeZvuk = nullptr;
    static void describe(engine::Describe<StatsSkripta>& d);
    void onEnable() override;
    void update() override;

private:
    ButtonPress press_;
};

// The mark themes: which pictures X and O wear on both boards, kept in the store.
class IksOksTeme : public engine::Component {
public:
    static constexpr const char* kKljuc = "IksOksTema";
    std::vector<std::string> slikeX, slikeO;                  // per theme
    std::vector<engine::SpriteRenderer*> ZnakoviX, ZnakoviO;  // every picture of a mark in the scene
    static void describe(engine::Describe<IksOksTeme>& d);
    void start() override;
    void PrimeniTemu(int tema);
    int tema() const { return tema_; }

private:
    int tema_ = 0;
};

// The themes screen: a card per theme, the chosen one framed; back returns to the game.
class TemeSkripta : public engine::Component {
public:
    std::string rez;
    std::vector<engine::GameObject*> Kartice;  // "Tema0", "Tema1", ...
    engine::GameObject* Okvir = nullptr;       // the frame round the chosen card
    IksOksTeme* Teme = nullptr;
    engine::AudioSource* DugmeZvuk = nullptr;
    static void describe(engine::Describe<TemeSkripta>& d);
    void onEnable() override;
    void update() override;

private:
    void uokviri();
    ButtonPress press_;
};

}  // namespace game
