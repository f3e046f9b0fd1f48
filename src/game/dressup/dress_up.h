#pragma once
// The dress-up room, on its room object. Two buttons cycle the cat's glasses (no glasses at all
// is one step of the cycle) and her outfits. Every change is kept in the store, makes her show
// off her new look (reaction 18) and tells the needs model she has been dressed, which raises
// the style need for as long as the player stays in the room.
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/registry.h"
#include "engine/core/render.h"
#include "game/frame/hit_test.h"

namespace game {

class ZvuciSve;

class dressUp : public engine::Component {
public:
    static constexpr int kPoslednjeOdelo = 10;  // outfits are Textura0 .. Textura10

    ZvuciSve* ctrlZvuka = nullptr;
    std::vector<engine::GameObject*> Efekti;     // sparkles: 0 for glasses, 1 for outfits
    std::vector<engine::LineRenderer*> Linije;   // decorative strings, each tied at its first point
    std::vector<engine::GameObject*> Tacke;      // to the matching one of these
    engine::GameObject* SkriptaMacka = nullptr;  // the object of the cat's touch component
    std::vector<engine::GameObject*> Naocare;    // the glasses on the cat, in cycling order
    engine::SpriteRenderer* Odelo = nullptr;     // the outfit drawn over the cat's body
    engine::Camera* HudCamera = nullptr;
    int iskre = 14;  // sparkles in one burst, when a sparkle effect is a particle emitter

    int BrojTrenutneNaocare = -1;  // -1: no glasses
    int BrojTrenutnoOdelo = 0;
    std::string rez;

    static void describe(engine::Describe<dressUp>& d);
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;
    void lateUpdate() override;

    void PromeniNaocare();  // the next glasses, or none after the last pair
    void PromeniOdelo();    // the next outfit, round to the first after the last

    // The picture of outfit n.
    static std::string slikaOdela(int n) { return "art/Odela/Textura" + std::to_string(n) + ".svg"; }

private:
    void pokaziIskre(int efekat);
    void posleIzmene();
    void zvuk(int i);
    ButtonPress press_;
};

}  // namespace game
