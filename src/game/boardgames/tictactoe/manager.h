#pragma once
// The one-player board: the player (X) against the bot (O) at four difficulties. Five wins at
// a difficulty move the player up; the results are counted per difficulty and kept.
#include <array>
#include <string>
#include <vector>

#include "engine/core/audio_source.h"
#include "engine/core/registry.h"
#include "engine/core/render.h"
#include "game/boardgames/tictactoe/pravila.h"
#include "game/frame/hit_test.h"

namespace game {

class Manager : public engine::Component {
public:
    iksoks::Tabla Stanje{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int Tezina = 1;
    int brojPoteza = 0;
    bool mozeDaIgra = false;
    bool BotPobedio = false;
    int brojPobedaNaTezini = 0;
    int brojIgara = 0;
    int brojPobedaX = 0, brojPobedaO = 0, brojNereseno = 0;
    int brojPobedaXEasy = 0, brojPobedaOEasy = 0, brojNeresenoEasy = 0;
    int brojPobedaXMedium = 0, brojPobedaOMedium = 0, brojNeresenoMedium = 0;
    int brojPobedaXHard = 0, brojPobedaOHard = 0, brojNeresenoHard = 0;
    int brojPobedaXExpert = 0, brojPobedaOExpert = 0, brojNeresenoExpert = 0;

    // Set in the scene.
    std::vector<engine::GameObject*> PoljaXPolja, PoljaYPolja, Linije, Tezine;
    engine::GameObject* Obelezi = nullptr;
    std::vector<engine::TextRenderer*> Rezultati;
    engine::GameObject* Poruka = nullptr;
    engine::GameObject* PobedioText = nullptr;
    engine::GameObject* NereshenoText = nullptr;
    engine::GameObject* PorukaX = nullptr;
    engine::GameObject* PorukaY = nullptr;
    engine::GameObject* Multiplayer = nullptr;
    engine::GameObject* GornjiSingle = nullptr;
    engine::GameObject* GornjiMulti = nullptr;
    engine::AudioSource* zvukPotez = nullptr;
    engine::AudioSource* zvukPobedioSi = nullptr;
    engine::AudioSource* zvukIzgubioSi = nullptr;
    engine::AudioSource* DugmeZvuk = nullptr;
    engine::AudioSource* ZvukEasy = nullptr;
    engine::AudioSource* ZvukMedium = nullptr;
    engine::AudioSource* ZvukHard = nullptr;

    static constexpr double kPotezBota = 0.5;  // seconds the bot takes

    MACA_OP_NAMES(Resetuj, UcitajStatistiku)
    static void describe(engine::Describe<Manager>& d);
    void onEnable() override;
    void start() override;
    void update() override;

    void Resetuj(int tezina);
    void UcitajStatistiku();
    // The player's move in cell c (a tap on "Polje<c>" while the player may play).
    void PotezIgraca(int c);
    // The fifteen counters in the order of their store keys.
    std::array<int*, 15> brojaci();

private:
    void pritisnuto(const std::string& ime);
    void prikaziZnakove();
    void prikaziRezultate();
    void potezBota();
    void kraj(int rezultat, int linija);
    void oznaci(int tezina);
    void pusti(engine::AudioSource* z) {
        if (z) z->play();
    }
    engine::Routine redBota();
    ButtonPress press_;
};

}  // namespace game
