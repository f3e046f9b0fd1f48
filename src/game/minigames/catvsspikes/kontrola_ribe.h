#pragma once
// Cat-vs-spikes, on the cat's body: each tap kicks her up, gravity pulls her down, and she flies
// from wall to wall at a steady sideways speed. Every wall she touches scores and sends fresh
// spikes out of the wall she now flies to; a spike, the ceiling or the floor ends the run.
#include <string>
#include <vector>

#include "engine/core/animation_animator.h"
#include "engine/core/audio_source.h"
#include "engine/core/collider.h"
#include "engine/core/registry.h"
#include "engine/core/shared_flags.h"
#include "engine/core/render.h"

namespace game {

// The run is over.
#define KONTROLA_RIBE_FLAGS(X) X(bool, KrajIgre, false)

class KontrolaRibe : public engine::Component {
public:
    MACA_SHARED_FLAGS("KontrolaRibe", KONTROLA_RIBE_FLAGS)

    float brzXosa = 3;  // sideways speed, signed: the way she flies now
    float brzYosa = 5;  // the kick of one tap
    int progress = 0;
    bool pocniIgru = false;
    bool uzmiNovcic = true;
    engine::Vec3 zadnjaPozNovcica{};
    engine::GameObject* kojiMehuric = nullptr;
    std::string rez;

    engine::AudioSource* ZidZvuk = nullptr;
    engine::AudioSource* TapZvuk = nullptr;
    engine::AudioSource* BombonicaZvuk = nullptr;
    engine::AudioSource* GameOverZvuk = nullptr;
    engine::GameObject* Prepreke = nullptr;
    engine::GameObject* progres = nullptr;
    std::vector<engine::GameObject*> mehurici;
    engine::GameObject* rep = nullptr;
    engine::GameObject* glavnaKamera = nullptr;
    engine::Animator* anim = nullptr;
    engine::TextRenderer* ProgressTxt = nullptr;
    engine::GameObject* pomoc = nullptr;
    engine::GameObject* pauzaGame = nullptr;
    engine::GameObject* Objashnjenje = nullptr;
    engine::GameObject* KrajEkran = nullptr;
    engine::TextRenderer* Score = nullptr;
    engine::TextRenderer* HighScore = nullptr;
    engine::GameObject* tekstposleSkupljenogNovcica = nullptr;

    static constexpr const char* kNajbolji = "score";
    static constexpr const char* kPoslednji = "trenutniSkor";

    // One row of the difficulty table: how many spikes the next wall shows and how fast she
    // flies after the bounce after next.
    struct Tezina {
        int brojPrepreka;
        float brzina;
    };
    // `random(min, max)` is an integer in [min, max).
    template <class R>
    static Tezina tezina(int skor, R&& random);

    static void describe(engine::Describe<KontrolaRibe>& d);
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onApplicationPause(bool paused) override;
    void onCollisionEnter(const engine::Collision& c) override;
    void onTriggerEnter(engine::Collider& other) override;

    // A tap that plays: the run's first starts it, later ones kick her up.
    void tapni();
    void pocni();
    void odbijSe(bool odLevog);
    void uzmiPomoc(engine::GameObject& item);
    void KrajIgreFunkcija();
    void PostaviPomoc(bool desno);

private:
    void prikaziSkor();
    void dodajPoen();
    void pauziraj();
    bool pauzirano() const;
    bool pauzaBila_ = false;  // the pause screen was up when this frame began
    engine::Routine Trag();
    engine::Routine PokupljenaPomoc();
    engine::Routine Pad();
    void dodir(engine::GameObject& other);
};

template <class R>
KontrolaRibe::Tezina KontrolaRibe::tezina(int s, R&& random) {
    if (s <= 1) return {1, 3.0f};
    if (s <= 5) return {random(2, 3), 3.0f};
    if (s <= 10) return {random(3, 4), 3.0f};
    if (s <= 15) return {random(4, 5), 3.0f};
    if (s <= 25) return {random(5, 7), 3.0f};
    if (s <= 30) return {random(6, 7), 3.25f};
    if (s <= 50) return {random(7, 8), 3.5f};
    if (s <= 75) return {random(8, 9), 3.75f};
    return {random(8, 9), 4.0f};
}

}  // namespace game
