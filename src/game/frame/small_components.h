#pragma once
// Tiny behaviours used all over the scenes.
#include <string>

#include "engine/core/camera.h"
#include "engine/core/registry.h"
#include "engine/core/shared_flags.h"
#include "engine/core/render.h"

namespace game {

// Switches its own object off `vreme` seconds (game time) after it is switched on.
class UgasiGameObjekatNaVreme : public engine::Component {
public:
    float vreme = 1.0f;
    static void describe(engine::Describe<UgasiGameObjekatNaVreme>& d);
    void onEnable() override;
};

// Switches its own object off 0.55 s after it is switched on.
class UgasiSe : public engine::Component {
public:
    void onEnable() override;
};

// Destroys its own object `vreme` seconds after it is switched on.
class ugasiMehurice : public engine::Component {
public:
    float vreme = 1.0f;
    static void describe(engine::Describe<ugasiMehurice>& d);
    void onEnable() override;
};

// Puts the object's renderer on a drawing layer when it starts.
class LayerSetter : public engine::Component {
public:
    void start() override;

protected:
    virtual std::string layerName() const = 0;
    virtual bool setsOrder() const { return false; }
    virtual int order() const { return 0; }
};
class izaSvega : public LayerSetter {
    std::string layerName() const override { return "Zadnji"; }
};
class IzaSvegaPoz : public LayerSetter {
    std::string layerName() const override { return "IzaSvega"; }
};
class IspredText : public LayerSetter {
    std::string layerName() const override { return "TextMeni"; }
};
class Crop : public LayerSetter {
public:
    std::string pom = "ispred";
    static void describe(engine::Describe<Crop>& d);

private:
    std::string layerName() const override { return pom; }
};
class maska : public LayerSetter {
public:
    std::string imeLayera = "Default";
    int no_sortingLayer = 0;
    static void describe(engine::Describe<maska>& d);

private:
    std::string layerName() const override { return imeLayera; }
    bool setsOrder() const override { return true; }
    int order() const override { return no_sortingLayer; }
};

class menjanjeBojeMehurica : public engine::Component {};

// Tells everyone the play room is shown while its object is on.
class glavnaSoba : public engine::Component {
public:
    void onEnable() override;
    void onDisable() override;
};

// Jump game: a platform that has dropped out of sight below the camera switches off, unless
// the run is stopped (the player dead or paused).
class UgasiCaleta : public engine::Component {
public:
    engine::Camera* kamera = nullptr;
    static void describe(engine::Describe<UgasiCaleta>& d);
    void onBecameInvisible() override;
};

// Follows a target horizontally with a critically damped spring.
class SmoothFollow2D : public engine::Component {
public:
    engine::GameObject* target = nullptr;
    float smoothTime = 0.3f;
    float pomeraj = 2.0f;
    static void describe(engine::Describe<SmoothFollow2D>& d);
    void update() override;

private:
    float velocity_ = 0;
};

}  // namespace game

namespace game {

// Hangs its object on another one when the scene starts (keeping its local position), so that
// things kept in their own scene file can ride on the cat's body: glasses on her head, the point
// her mouth takes food at.
class PrikaciNa : public engine::Component {
public:
    engine::GameObject* roditelj = nullptr;
    static void describe(engine::Describe<PrikaciNa>& d);
    void awake() override;
};

}  // namespace game

namespace game {

// Keeps a hint (a bubble, a pointing hand) beside the button it is about: the buttons move with
// the window's shape, so a hint placed once in the scene would point at the wrong one on
// another screen. `pomeraj` is the hint's offset from the button, in world units.
class PokaziNaDugme : public engine::Component {
public:
    engine::GameObject* dugme = nullptr;
    engine::Vec3 pomeraj{0, 0, 0};
    static void describe(engine::Describe<PokaziNaDugme>& d);
    void onEnable() override;
    void lateUpdate() override;
};

}  // namespace game
