#pragma once
// The listen-and-repeat cycle, on the listening object beside the microphone's level detector:
// shown, the cat listens; when the player speaks she pricks up her ears, then repeats it in a
// squeaky voice with her mouth following the sound; when nobody speaks she shows what she
// needs (food, a bath, sleep, play) and the cycle ends. Hiding the object ends it at any point.
#include <array>

#include "engine/core/registry.h"
#include "engine/core/routine.h"
#include "engine/core/shared_flags.h"

namespace engine {
class Animator;
}

namespace game {

class MicControlC;

class slusanjeIsmaranje : public engine::Component {
public:
    engine::GameObject* KuhinjaDugme = nullptr;
    engine::GameObject* KupatiloDugme = nullptr;
    engine::GameObject* SpavanjeZ = nullptr;
    engine::GameObject* Muve = nullptr;
    engine::GameObject* OblacicGladnaMacka = nullptr;
    engine::GameObject* Udaranje = nullptr;
    engine::Animator* MackaAnimator = nullptr;
    MicControlC* MikrofonSkripta = nullptr;
    float OtvaranjeUsta = 100;

    // A recording is under way (set when speech is heard, cleared when a cycle starts).
#define SLUSANJE_ISMARANJE_FLAGS(X) X(bool, snima, false)
    MACA_SHARED_FLAGS("slusanjeIsmaranje", SLUSANJE_ISMARANJE_FLAGS)
    bool Prica = false;
    std::array<float, 1024> samples{};
    std::array<float, 8> curValues{};
    int count = 0;
    float pom = 0, drugipom = 0;
    int pomSmaranje = 0;

    static constexpr float kNajviseUsta = 0.8f;

    static void describe(engine::Describe<slusanjeIsmaranje>& d);
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onApplicationPause(bool paused) override;

    void ProverioSlushanje(bool cuo);
    void Pushtam(float sekundi);
    void PrekiniSlushanje();
    void StartSlushaAnim();

    // One frame of the mouth: the spectrum's lowest bands open it, smoothed. Public for the
    // benchmark.
    void pomeriUsta();

private:
    engine::Routine ponavljaj(float sekundi);
    engine::Routine dosada();
    void animacija(int kod);
    void zvuk(int i);
    void pulsiraj(engine::GameObject* dugme, const char* kljuc);
};

}  // namespace game
