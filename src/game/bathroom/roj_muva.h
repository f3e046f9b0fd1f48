#pragma once
// The flies round a dirty cat. It is set like a particle emitter, so many flies a second and so
// many seconds each, but its flies circle her, now in front of her and now behind, instead of
// flying off in straight lines.
#include <random>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/render.h"

namespace game {

class RojMuva : public engine::Component {
public:
    float brzina = 2;                            // new flies a second
    float zivot = 5;                             // seconds a fly buzzes about; one older than this is gone at once
    engine::Vec2 krug{1.4f, 1.5f};               // half the width of their rounds; half the height they keep to
    std::vector<engine::SpriteRenderer*> slike;  // a picture for each fly that may be out at once
    std::string slojIspred = "ispred";           // drawing layers for the near and the far side of her
    std::string slojIza = "Default";

    static void describe(engine::Describe<RojMuva>& d);
    void onEnable() override;
    void update() override;
    int brojMuva() const;

private:
    struct Muva {
        bool leti = false;
        float starost = 0;
        float ugao = 0, brzinaUgla = 0;  // where on its round, radians; and how fast
        float poluSirina = 0, visina = 0, nagib = 0;
        float zuj = 0;  // its own buzz phase
    };
    void pusti(Muva& m);
    void postavi(std::size_t i, const Muva& m);
    float slucajno(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }

    std::vector<Muva> muve_;
    float visak_ = 0;  // part of a fly owed from earlier frames
    // Its own random source: the game's stays as the other components expect it.
    std::mt19937 rng_{1414};
};

}  // namespace game
