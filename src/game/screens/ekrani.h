#pragma once
// The panels the main scene shows over the rooms: settings, the two rating screens, share and
// contact, credits, how-to-play. Each acts on a release over the object that was pressed
// (through its interface camera) and on the back key after the frame's updates, so that the
// main screen and the needs model see the panel open in the frame of the key.
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "game/frame/hit_test.h"

namespace engine {
class Camera;
}

namespace game {

class ZvuciSve;

// What the panels share: the press and release rule, the back key, the click, and the flag that a
// panel over the rooms is open (`aktivnidodatniekrani`; the settings screen keeps its own).
class PanelSaDugmicima : public engine::Component {
public:
    std::string rez;  // the name pressed
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void lateUpdate() override;

protected:
    bool dodatniEkran_ = true;
    virtual engine::Camera* kamera() const = 0;
    virtual void pritisnuto(const std::string& /*name*/) {}
    virtual void pusteno(const std::string& name) = 0;
    virtual void nazad() {}
    void klik(ZvuciSve* zvuci);
    void ekran(int n);
    void komunikaciji(const char* op);
    void zatvori() { gameObject().setActive(false); }
    // Shown or hidden by whether its page has an address.
    static void pokazi(engine::GameObject* o, bool on);

private:
    ButtonPress press_;
};

class settingsEkran : public engine::Component {
public:
    engine::GameObject* SignInDugme = nullptr;
    engine::GameObject* SignOutDugme = nullptr;
    static void describe(engine::Describe<settingsEkran>& d);
    void onEnable() override;
    void onDisable() override;
    void ProverioGoogle(const std::string& stanje);
    void ProveriGoogle();
};

class settingsCeoEkran : public PanelSaDugmicima {
public:
    engine::GameObject* CheckOn = nullptr;
    engine::GameObject* CheckOff = nullptr;
    bool CheckBool = false;
    ZvuciSve* kontrolaZvuka = nullptr;
    engine::Camera* HudCamera = nullptr;
    engine::GameObject* DugmmeMoreGames = nullptr;
    engine::GameObject* DugmmePrivacy = nullptr;
    // The microphone switch: ticked while the player lets her hear them. The first launch asks
    // once; a player who said no there says yes here (and the other way round).
    engine::GameObject* MikrofonOn = nullptr;
    engine::GameObject* MikrofonOff = nullptr;
    settingsCeoEkran() { dodatniEkran_ = false; }
    static void describe(engine::Describe<settingsCeoEkran>& d);
    void start() override;
    void onEnable() override;

protected:
    engine::Camera* kamera() const override { return HudCamera; }
    void pusteno(const std::string& name) override;

private:
    void glava(bool on);
    void javiGlavu() const;
    bool mikrofonDozvoljen() const;
    void prikaziMikrofon();
    void mikrofon(bool on);
};

class rateEkran : public PanelSaDugmicima {
public:
    engine::GameObject* EkranRate2 = nullptr;
    engine::Camera* HUDCamera = nullptr;
    ZvuciSve* pustiZvuk = nullptr;
    static void describe(engine::Describe<rateEkran>& d);
    void onEnable() override;

protected:
    engine::Camera* kamera() const override { return HUDCamera; }
    void pusteno(const std::string& name) override;
    void nazad() override;
};

class rate2Ekran : public PanelSaDugmicima {
public:
    engine::Camera* HUDCamera = nullptr;
    ZvuciSve* pustiZvuk = nullptr;
    static void describe(engine::Describe<rate2Ekran>& d);

protected:
    engine::Camera* kamera() const override { return HUDCamera; }
    void pusteno(const std::string& name) override;
    void nazad() override { zatvori(); }
};

class shareContacrtEkran : public PanelSaDugmicima {
public:
    ZvuciSve* ctrlZvuka = nullptr;
    engine::Camera* HudCamera = nullptr;
    // The buttons whose pages are configuration.
    engine::GameObject* FaceLike = nullptr;
    engine::GameObject* FollowUs = nullptr;
    engine::GameObject* MailUs = nullptr;
    engine::GameObject* RateUs = nullptr;
    // The rows top to bottom, and the panel behind them: the rows shown close up under the title
    // and the panel fits them.
    std::vector<engine::GameObject*> Redovi;
    engine::GameObject* Pozadina = nullptr;
    engine::GameObject* Kopirano = nullptr;  // "copied" note, shown for a moment after sharing
    static void describe(engine::Describe<shareContacrtEkran>& d);
    void onEnable() override;

protected:
    engine::Camera* kamera() const override { return HudCamera; }
    void pusteno(const std::string& name) override;
    void nazad() override { ekran(1); }
};

class creditsEkran : public PanelSaDugmicima {
public:
    engine::Camera* HudCamera = nullptr;
    static void describe(engine::Describe<creditsEkran>& d);

protected:
    engine::Camera* kamera() const override { return HudCamera; }
    void pritisnuto(const std::string& name) override;
    void pusteno(const std::string& name) override;
    void nazad() override { ekran(7); }
};

class howtoplayEkran : public PanelSaDugmicima {
public:
    engine::Camera* HudCamera = nullptr;
    static void describe(engine::Describe<howtoplayEkran>& d);

protected:
    engine::Camera* kamera() const override { return HudCamera; }
    void pritisnuto(const std::string& name) override;
    void pusteno(const std::string& name) override;
    void nazad() override { ekran(1); }
};

// A close button that starts the flappy game (its only action).
class xDugme : public engine::Component {
public:
    static void describe(engine::Describe<xDugme>& d);
    void update() override;

private:
    ButtonPress press_;
};

}  // namespace game
