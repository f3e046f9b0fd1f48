#pragma once
// Every fifth point the sky and all the hazards fade one step along their colour cycles.
// The camera's component keeps the cycle's place (shared, so the hazards' follows it).
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/registry.h"
#include "engine/core/shared_flags.h"

namespace game {

class menjanjePozadineKamere : public engine::Component {
public:
    static inline int brojac = 0;    // the colour faded from
    static inline int brojac1 = 0;   // the colour faded to
    static inline bool menjanjebojePrepreka = false;  // the hazards must fade now

    std::vector<engine::Color> boja;  // 25 colours
    engine::Camera* kamera = nullptr;
    float t = 0;
    float duration = 1.0f;
    bool promeniBoju = false;

    static void describe(engine::Describe<menjanjePozadineKamere>& d);
    static void registerFlags(engine::SharedFlags& flags);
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
