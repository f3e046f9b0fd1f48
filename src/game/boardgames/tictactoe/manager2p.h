/*
 * Declares the component behind the two-player board, which keeps the cells, the turn and three
 * counts, and shows them through objects set in the scene. It and the one-player Manager take
 * turns being active: each switches the other on, sends it Resetuj and UcitajStatistiku, and then
 * switches itself off.
 */
#pragma once
// The two-player board: two people take turns on one device. The player who did not place the
// last mark opens the next game.
#include <array>
#include <string>
#include <vector>

#include "engine/core/audio_source.h"
#include "engine/core/registry.h"
#include "engine/core/render.h"
#include "game/boardgames/tictactoe/pravila.h"
#include "game/frame/hit_test.h"

namespace game {

class Manager2P : public engine::Component {
public:
    iksoks::Tabla Stanje{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    // True when X is to move, false when O is.
    bool Igrac1 = false;
    int brojPoteza = 0;
    int brojPobedaX = 0, brojPobedaO = 0, brojNereseno = 0;

    // The first two are indexed by cell 0-8, Linije by the line numbers of iksoks::kLinije.
    std::vector<engine::GameObject*> PoljaXPolja, PoljaYPolja, Linije;
    engine::GameObject* TurnZnakX = nullptr;
    engine::GameObject* TurnZnakY = nullptr;
    std::vector<engine::TextRenderer*> Rezultati;
    engine::GameObject* Poruka = nullptr;
    engine::GameObject* PobedioText = nullptr;
    engine::GameObject* NereshenoText = nullptr;
    engine::GameObject* PorukaX = nullptr;
    engine::GameObject* PorukaY = nullptr;
    engine::GameObject* Singleplayer = nullptr;
    engine::GameObject* SingleGornji = nullptr;
    engine::GameObject* GornjiMulti = nullptr;
    engine::AudioSource* zvukPotez = nullptr;
    engine::AudioSource* DugmeZvuk = nullptr;

    MACA_OP_NAMES(Resetuj, UcitajStatistiku)
    static void describe(engine::Describe<Manager2P>& d);
    void onEnable() override;
    void start() override;
    void update() override;

    void Resetuj(int ignorisano);
    void UcitajStatistiku();
    // `znak` must be kX or kO; the caller picks it by the turn.
    void Postavi(int znak, int c);

private:
    void pritisnuto(const std::string& ime);
    void prikaziZnakove();
    void prikaziRezultate();
    void rezultat(int r, int linija);
    void pusti(engine::AudioSource* z) {
        if (z) z->play();
    }
    ButtonPress press_;
};

}  // namespace game
