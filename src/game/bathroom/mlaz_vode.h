#pragma once
// The shower's water: the emitter stays at the shower head's holes and sprays the way the head
// faces, however the hand turns or mirrors the shower.
#include "engine/core/registry.h"
#include "engine/core/render.h"

namespace game {

class MlazVode : public engine::Component {
public:
    engine::GameObject* tus = nullptr;  // the shower
    engine::Vec3 otvor{};               // the holes, in the shower's own space
    engine::Vec2 pravac{0, -1};         // the way the water leaves them, in the shower's own space

    static void describe(engine::Describe<MlazVode>& d);
    void onEnable() override;
    void lateUpdate() override;

private:
    void prati();
};

// Shows a picture while one sound of the sound service plays: the tap's stream runs as long
// as its water can be heard.
class VodaSlavine : public engine::Component {
public:
    engine::Component* zvuci = nullptr;  // the sound service
    int zvuk = 19;
    engine::GameObject* mlaz = nullptr;

    static void describe(engine::Describe<VodaSlavine>& d);
    void update() override;
};

// Lets out all of an emitter's particles at once when its object comes on: a puff of soap
// bubbles rather than a stream of them.
class PrasakCestica : public engine::Component {
public:
    int broj = 8;

    static void describe(engine::Describe<PrasakCestica>& d);
    void onEnable() override;
};

}  // namespace game
