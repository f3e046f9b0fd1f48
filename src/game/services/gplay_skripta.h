#pragma once
// The player's game-services account: sign-in (remembered in the save, so later starts sign in
// by themselves), achievements, scores. Lives on "GooglePlay" for the whole run.
#include <string>
#include <vector>

#include "engine/core/registry.h"

namespace platform {
class GameServices;
}

namespace game {

class GPlaySkripta : public engine::Component {
public:
    std::vector<std::string> LeaderBoardIds;  // 0-4 the arcade games' boards, 5 the colour-code game
    std::vector<std::string> AchIDs;          // by the start counters' index
    bool Logovan = false;
    // Where the identifiers come from when the scene leaves them empty.
    std::string konfiguracija = "config/igre_servisi.json";

    static void describe(engine::Describe<GPlaySkripta>& d);
    void awake() override;
    void start() override;
    void onDestroy() override;

    void LogujSenaLeaderBord();
    void IzlogujSe();
    void ProveriSignIn();
    void OtkljucajAch(int i);
    void ShowLeaderBoard(int board);
    void PublishScore(int board, int score);
    bool JelLogovan() const;

private:
    platform::GameServices* servisi() const;
    void prijavljen();
    void posaljiCekajuca();
    void javiPodesavanjima(const char* stanje);
    void pokaziDostignuce(const std::string& id);
    void ucitajKonfiguraciju();
    bool duplikat_ = false;
    std::vector<int> cekajuPrijavu_;  // unlocks asked for before the player was signed in
};

// A small card that drops in at the top of the screen for an unlocked achievement and goes
// after a few seconds of real time (it shows while a game is paused too).
class ObavestenjeDostignuca : public engine::Component {
public:
    float trajanje = 3.0f;
    static void describe(engine::Describe<ObavestenjeDostignuca>& d);
    void onEnable() override;
    void lateUpdate() override;

private:
    double pocetak_ = 0;
};

}  // namespace game
