#pragma once
// The code-breaking board: a hidden code of four balls, eight rows to guess it in, pegs that
// answer each row, and a total of points carried over a run of won games.
#include <array>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/render.h"
#include "game/boardgames/mastermind/pravila.h"

namespace game {

class PocetniMastermind;

class Galavana : public engine::Component {
public:
    std::array<int, 4> kombinacija{};
    std::array<int, 4> boje{};
    std::array<int, 4> temp{};
    std::array<bool, 4> postavljeno{};
    std::array<engine::GameObject*, 4> Zabrisanje{};
    int indekslinija = 0;
    int iznakipoz = 0;
    int samoznak = 0;
    int poeni = 0;
    bool kraj = true;
    bool jednom = true;
    std::array<engine::Vec3, 4> pozicije{{{-1.72f, 0, 0}, {-0.14f, 0, 0}, {1.43f, 0, 0}, {3.0f, 0, 0}}};
    float tackica1x = -3.24f, tackica1y = -6.6f;
    float razlikamalax = 0.77f, razlikamalay = 0.75f;
    float razlikavelikay = 1.98f;

    // Set in the scene.
    std::vector<engine::GameObject*> dugmiciboje;
    std::vector<engine::GameObject*> prefabovi;
    std::vector<engine::GameObject*> TatkoLinija;
    engine::GameObject* TatkoZaKombinaciju = nullptr;
    engine::GameObject* ParentZaTackice = nullptr;
    engine::GameObject* CrnaTackaPrefab = nullptr;
    engine::GameObject* BelaTackaPrefab = nullptr;
    engine::GameObject* DugmeOK = nullptr;
    engine::GameObject* DugmePauza = nullptr;
    engine::GameObject* HolderPauza = nullptr;
    engine::GameObject* KrajHolder = nullptr;
    engine::GameObject* KrajHolder2 = nullptr;
    engine::GameObject* Tabla = nullptr;
    engine::TextRenderer* skor = nullptr;
    engine::TextRenderer* ScoreText = nullptr;
    engine::TextRenderer* HighScoreText = nullptr;
    // The lost panel's copies of the two texts (each panel shows its own).
    engine::TextRenderer* ScoreText2 = nullptr;
    engine::TextRenderer* HighScoreText2 = nullptr;
    // The lost panel's picture of the code.
    std::vector<engine::SpriteRenderer*> KodNaPanelu;
    engine::GameObject* YouWon = nullptr;
    engine::GameObject* YouLost = nullptr;
    // Optional: the help overlay opened by its button on the board.
    engine::GameObject* DugmePomoc = nullptr;
    engine::GameObject* Objasnjenje = nullptr;
    // Knows when the scene was loaded: the time bonus counts from then, menu included.
    PocetniMastermind* pocetni = nullptr;

    static void describe(engine::Describe<Galavana>& d);
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onApplicationPause(bool paused) override;

    // The board's answer to the current row (the OK button); nothing unless the row is full.
    void OceniRed();
    // Seconds of game time the time bonus counts.
    int sekundeIgre() const;

private:
    void pritisnuto(const std::string& ime);
    void tastatura();
    void staviKuglu(int boja);
    void vratiKuglu(int mesto);
    void nacrtajTackice(int crne, int bele);
    void otkrijKod();
    bool prikazan(const engine::GameObject* o) const { return o && o->activeInHierarchy(); }
    bool rezultatPrikazan() const { return prikazan(KrajHolder) || prikazan(KrajHolder2); }
    void zvuk(int i);
    engine::Routine pobeda();
    engine::Routine poraz();

    void rezultat(int ukupno, int najbolji);

    double pocetak_ = 0;
    // A panel covered the board in the last frame: the release that closed it is not a tap on
    // what lies under it.
    bool pokriveno_ = false;
    int redniBrojKugle_ = 0;
};

}  // namespace game
