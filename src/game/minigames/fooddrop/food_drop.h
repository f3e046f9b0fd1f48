#pragma once
// The food-drop game: food falls and the player slides the cat under it. Good food caught is a
// point, the eighth good piece on the ground ends the run; one spoiled piece caught ends it at
// once. Pieces come faster as the real time of the run goes by.
#include <string>

#include "engine/core/animation.h"
#include "engine/core/audio_source.h"
#include "engine/core/collider.h"
#include "engine/core/registry.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"
#include "engine/core/shared_flags.h"
#include "game/frame/hit_test.h"

namespace game {

class KontrolaVocke;

// The instructions and the 3-2-1-0 countdown; dropping starts when it is over.
class UputstvoDrop : public engine::Component {
public:
    engine::AudioSource* SecZvuk = nullptr;
    engine::TextRenderer* Odbrojavanje = nullptr;
    engine::GameObject* KontrolaGame = nullptr;
    engine::GameObject* ObjasnjenjeSve = nullptr;
    KontrolaVocke* kontrola = nullptr;
    bool moze = true;

    static constexpr double kKorak = 0.7333;
    static void describe(engine::Describe<UputstvoDrop>& d);
    void update() override;

private:
    engine::Routine odbrojavanje();
    ButtonPress press_;
    bool pauzaPriPritisku_ = false;
};

// Drops the pieces and moves the cat under the finger.
class KontrolaVocke : public engine::Component {
public:
    engine::GameObject* Majmun = nullptr;
    engine::GameObject* OkVockeHolder = nullptr;
    engine::GameObject* PokvareneVockeHolder = nullptr;
    engine::GameObject* OkVockeHolder2 = nullptr;
    engine::GameObject* PokvareneVockeHolder2 = nullptr;
    engine::GameObject* Hud = nullptr;
    engine::GameObject* PauseMeni = nullptr;
    engine::GameObject* KrajEkranGame = nullptr;
    double PocetnoVreme = 0;
    float granica = 2.4f;                       // the cat's x stays within this of the centre
    float brzinaTastera = 7.0f;                 // units a second with the arrow keys
    static constexpr float kNadEkranom = 7.0f;  // where a piece waits to start falling

    static void describe(engine::Describe<KontrolaVocke>& d);
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;

    void palimPauzu();
    void Baci();  // one piece, then the next is scheduled
    // Seconds to the next piece, by the real seconds since dropping began.
    static double razmak(double t);

private:
    void pomeriMacku(float x);
};

// Judges a piece touching the cat's mouth (Majmun true) or the ground (Majmun false).
class ImpactVocke : public engine::Component {
public:
    bool Majmun = true;
    engine::AudioSource* PojeoZvuk = nullptr;
    engine::AudioSource* UmroZvuk = nullptr;
    engine::GameObject* HUD = nullptr;
    engine::GameObject* Vocke = nullptr;
    engine::GameObject* Kontrola = nullptr;
    engine::GameObject* ZadnjiEkran = nullptr;
    engine::GameObject* OkVockeHolder = nullptr;
    engine::GameObject* PokvareneVockeHolder = nullptr;
    int PromasheneVocke = 0;
    engine::TextRenderer* Promasaji = nullptr;
    bool Poginuo = false;
    engine::GameObject* Otvorena = nullptr;
    engine::GameObject* Zatvorena = nullptr;
    engine::TextRenderer* ScoreText = nullptr;
    engine::TextRenderer* HighScoreText = nullptr;

    // The run's score and the best, shared by both judges.
#define IMPACT_VOCKE_FLAGS(X) X(int, Score, 0) X(int, High, 0)
    MACA_SHARED_FLAGS("ImpactVocke", IMPACT_VOCKE_FLAGS)
    static constexpr int kTabla = 2;  // its game-services board

    static void describe(engine::Describe<ImpactVocke>& d);
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void promasaj();
    void izgubio();
    void kraj();
    void vrati(engine::GameObject* komad, engine::GameObject* bazen);
    bool gotovo() const;
};

// Each piece falls along one of five paths, picked when it is let go.
class VockaAktivirana : public engine::Component {
public:
    static void describe(engine::Describe<VockaAktivirana>& d);
    void onEnable() override;
};

}  // namespace game
