#pragma once
// The mini-game list of the main scene: a column of game buttons that scrolls under the finger
// (a quick tap on a button opens its game; anything slower is a scroll), the maker's other apps
// after them (configuration, none shipped), and a "coming soon" card for games still being made.
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/registry.h"
#include "game/frame/shared_flags.h"

namespace game {

class ZvuciSve;

// One game of the list, on its button: the scene it opens and the analytics event. A game not
// yet finished keeps `spremna` false and opens the coming-soon card instead.
class DugmeIgre : public engine::Component {
public:
    std::string scena;
    std::string dogadjaj;
    bool spremna = false;
    static void describe(engine::Describe<DugmeIgre>& d);
};

// One of the maker's other apps (made from assets/config/ostale_igre.json).
class DugmeOstaleIgre : public engine::Component {
public:
    std::string ime;
    std::string adresa;
    static void describe(engine::Describe<DugmeOstaleIgre>& d);
};

// The holder's highest local y, for every list.
#define MINI_GAMES_EKRAN_FLAGS(X) X(float, GranicaGore, 6.64f)
struct miniGamesEkranFlags {
    MACA_SHARED_FLAGS("miniGamesEkran", MINI_GAMES_EKRAN_FLAGS)
};

class miniGamesEkran : public engine::Component, public miniGamesEkranFlags {
public:
    ZvuciSve* ctrlZvuka = nullptr;
    std::string rez;
    engine::Camera* HudCamera = nullptr;
    float Vreme = 0;
    engine::GameObject* HolderSlider = nullptr;
    float PocetnaMis = 0;
    float PocetnaSlider = 0;
    float granicaDole = 0.1f;
    bool PoceoScroll = false;
    engine::GameObject* kom = nullptr;          // the host bridge's object, when there is one
    engine::GameObject* Uskoro = nullptr;       // the coming-soon card
    engine::GameObject* UskoroSlika = nullptr;  // where the card shows the game's picture
    // The maker's other apps; their buttons go after the games, `razmakOstalih` apart.
    std::string ostaleIgre = "config/ostale_igre.json";
    engine::GameObject* sablonOstale = nullptr;
    float razmakOstalih = 1.9f;
    float tockic = 0.5f;  // units the list moves for one notch of the mouse wheel

    static constexpr float kBrzTap = 0.15f;  // seconds: a press shorter than this is a tap
    static constexpr float kNajbrze = 0.4f;  // units a frame the list may move
    static constexpr float kDuzinaZraka = 30.0f;

    static void describe(engine::Describe<miniGamesEkran>& d);
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void lateUpdate() override;

    void Zatvori();  // as the back key

private:
    void pusti(const std::string& name);
    void klik();
    float misY() const;
    void pomeri(float targetY);
    void napraviOstale();
    bool napravioOstale_ = false;
    std::string rezKartice_;
};

}  // namespace game
