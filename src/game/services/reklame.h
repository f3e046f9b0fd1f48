#pragma once
// The ad placements: small components on screens that tell the publisher bridge which moment
// of the game it is when their screen is shown, or ask for a banner or an interstitial; the
// native-ad source (which never loads an ad on the desktop) and its panel; the download arrows.
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/registry.h"
#include "engine/core/render.h"
#include "game/bubbles/native_ad.h"
#include "game/frame/hit_test.h"

namespace game {

// One moment of the game's life, told each time the screen is shown.
template <void (*Javi)(engine::Engine&)>
class Trenutak : public engine::Component {
public:
    void onEnable() override { Javi(engine()); }
};
void javiGameStart(engine::Engine& e);
void javiPause(engine::Engine& e);
void javiBackMain(engine::Engine& e);
void javiSelectLevel(engine::Engine& e);
void javiFloatWindow(engine::Engine& e);
using GameStart = Trenutak<javiGameStart>;
using Pause = Trenutak<javiPause>;
using BackMain = Trenutak<javiBackMain>;
using SelectLevel = Trenutak<javiSelectLevel>;
using FloatWindow = Trenutak<javiFloatWindow>;

class ShowBanner : public engine::Component {
public:
    void onEnable() override;
};

class ShowNative : public engine::Component {
public:
    bool notShowOnEnable = false;
    bool firstNotShow = false;
    static void describe(engine::Describe<ShowNative>& d);
    void onEnable() override;
};

// The native-ad source. The request to an ad network is left out on the desktop, so no ad is
// ever loaded and everything that shows one stays hidden.
class AdMobNativeAd : public NativeAdSource {
public:
    static inline AdMobNativeAd* _instanca = nullptr;
    bool ucitan = false;         // an ad has just arrived
    bool potpunoUcitan = false;  // and has been handed on
    std::string ikonica, slika;  // its pictures (art paths)
    std::string appId, unitId;   // the network's identifiers (configuration)

    static void describe(engine::Describe<AdMobNativeAd>& d);
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    std::string icon() const override { return potpunoUcitan ? ikonica : std::string(); }
    std::string bigImage() const override { return potpunoUcitan ? slika : std::string(); }
    void reload() override;
    void RequestNativeAd() {}  // the ad network's request: none on the desktop
};

// Where the native panel's large image goes: kept at the picture's aspect ratio across the
// panel's width less the side margins, and no taller than the limit.
struct RasporedNativa {
    float slikaSirina = 0, slikaVisina = 0, tekstSirina = 0;
};
RasporedNativa rasporediNativ(float sirinaPanela, float visinaPlatna, float odnosSlike, bool dijalog);

class native_ad_calculations : public engine::Component {
public:
    engine::Camera* kamera = nullptr;
    engine::SpriteRenderer* ikonica = nullptr;
    engine::GameObject* logo = nullptr;
    engine::SpriteRenderer* slika = nullptr;
    engine::TextRenderer* naslov = nullptr;
    engine::TextRenderer* opis = nullptr;
    engine::TextRenderer* poziv = nullptr;
    float sirinaPanela = 5, visinaPlatna = 10;
    bool dijalog = false;
    RasporedNativa raspored;

    static void describe(engine::Describe<native_ad_calculations>& d);
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void zatvori(double posle);
    std::string pritisnut_;
    bool zatvara_ = false;
};

class downloadStrelice : public engine::Component {
public:
    std::vector<engine::GameObject*> strelice;
    static void describe(engine::Describe<downloadStrelice>& d);
    void PodesiIkonice(const std::string& t);
};

// The settings panel's store buttons: registered with the publisher bridge, which shows those
// the store has; each forwards to the bridge.
class More : public engine::Component {
public:
    engine::GameObject* yinSi = nullptr;
    engine::GameObject* keFu = nullptr;
    engine::GameObject* zhuXiao = nullptr;
    engine::GameObject* moreGame = nullptr;
    engine::Camera* kamera = nullptr;
    static void describe(engine::Describe<More>& d);
    void start() override;
    void update() override;
    void YinSi();
    void KeFu();
    void ZhuXiao();
    void MoreGame();

private:
    ButtonPress press_;
};

}  // namespace game
