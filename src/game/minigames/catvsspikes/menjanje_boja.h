#pragma once
// Every fifth point the sky and all the hazards fade one step along their colour cycles.
// The camera's component keeps the cycle's place (shared, so the hazards' follows it).
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/registry.h"
#include "engine/core/shared_flags.h"

namespace game {

// The colour faded from, the colour faded to, and whether the hazards must fade now.
#define MENJANJE_POZADINE_KAMERE_FLAGS(X) \
    X(int, brojac, 0)                     \
    X(int, brojac1, 0)                    \
    X(bool, menjanjebojePrepreka, false)

class menjanjePozadineKamere : public engine::Component {
public:
    MACA_SHARED_FLAGS("menjanjePozadineKamere", MENJANJE_POZADINE_KAMERE_FLAGS)
    MACA_OP_NAMES(PromeniBojuPozadine)

    std::vector<engine::Color> boja;  // 25 colours
    engine::Camera* kamera = nullptr;
    float t = 0;
    float duration = 1.0f;
    bool promeniBoju = false;

    static void describe(engine::Describe<menjanjePozadineKamere>& d);
    void onEnable() override;
    void update() override;
    void PromeniBojuPozadine(int skor);
};

class menjanjePozadinePrepreka : public engine::Component {
public:
    std::vector<engine::Color> boja;
    float t = 0;
    float duration = 1.0f;
    std::vector<engine::GameObject*> prepreke, gore, dole, ostalo;

    static void describe(engine::Describe<menjanjePozadinePrepreka>& d);
    void start() override;
    void update() override;
};

// The mix of two colours of a list at t (held within the two).
engine::Color mesavina(const std::vector<engine::Color>& boje, int od, int ka, float t);

}  // namespace game
