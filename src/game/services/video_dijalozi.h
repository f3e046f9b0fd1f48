#pragma once
// The two dialogs of a rewarded video: the offer (watch a video for a sleep potion) and the
// good news after one was watched. While either is open the game's time stands still and the
// cat and the main screen leave touches to it; every way out gives the time back.
#include "engine/core/camera.h"
#include "engine/core/registry.h"
#include "game/frame/hit_test.h"

namespace game {

class ZvuciSve;

class VideoDijalog : public engine::Component {
public:
    engine::Camera* HUDCamera = nullptr;
    ZvuciSve* pustiZvuk = nullptr;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void lateUpdate() override;
    void zatvori() { gameObject().setActive(false); }

protected:
    template <class C>
    static void opisi(engine::Describe<C>& d) {
        d.field("HUDCamera", static_cast<engine::Camera * C::*>(&VideoDijalog::HUDCamera));
        d.field("pustiZvuk", static_cast<ZvuciSve * C::*>(&VideoDijalog::pustiZvuk));
    }
    virtual void dugme(const std::string& ime) = 0;
    void klik();
    ButtonPress press_;
};

class WatchVideoDijalog : public VideoDijalog {
public:
    static void describe(engine::Describe<WatchVideoDijalog>& d);
    // The video paid out: a potion, the bedroom's count, and the dialog goes.
    void Isplati();

private:
    void dugme(const std::string& ime) override;
};

class WatchedVideoDijalog : public VideoDijalog {
public:
    static void describe(engine::Describe<WatchedVideoDijalog>& d);

private:
    void dugme(const std::string& ime) override;
};

}  // namespace game
