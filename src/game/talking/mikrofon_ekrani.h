#pragma once
// The first scene's microphone screens: the first explains why the cat wants the microphone
// (OK and the close button both go on to the loader, having told the host the answer), the
// second says it is off and offers the settings; and the small notice whose OK shows the loader.
#include <string>

#include "engine/core/camera.h"
#include "engine/core/registry.h"
#include "engine/core/render.h"

namespace game {

class xmlPrvaScena;

// Touch down remembers the button and sets its "dugmePritisnuto"; touch up clears it and
// answers a release over the same button.
class MikrofonDugmici : public engine::Component {
public:
    engine::Camera* hudCamera = nullptr;
    engine::GameObject* loader = nullptr;
    std::string rez, pom;
    void update() override;

protected:
    template <class C>
    static void opisi(engine::Describe<C>& d) {
        d.field("hudCamera", static_cast<engine::Camera * C::*>(&MikrofonDugmici::hudCamera));
        d.field("loader", static_cast<engine::GameObject * C::*>(&MikrofonDugmici::loader));
        d.field("rez", static_cast<std::string C::*>(&MikrofonDugmici::rez));
        d.field("pom", static_cast<std::string C::*>(&MikrofonDugmici::pom));
    }
    virtual void pritisnut(const std::string& ime) = 0;
    // Waits, shows the loader and hides this screen.
    engine::Routine zatvori(double cekaj, double pa);
    bool zatvara_ = false;
};

class MikrofonEkranPrvaScenaAndroid : public MikrofonDugmici {
public:
    xmlPrvaScena* xmlParser = nullptr;
    engine::TextRenderer* titleText = nullptr;
    static void describe(engine::Describe<MikrofonEkranPrvaScenaAndroid>& d);
    void onEnable() override;

private:
    void pritisnut(const std::string& ime) override;
};

class MikrofonEkranPrvaScenaAndroid2 : public MikrofonDugmici {
public:
    static void describe(engine::Describe<MikrofonEkranPrvaScenaAndroid2>& d);
    void onEnable() override { zatvara_ = false; }

private:
    void pritisnut(const std::string& ime) override;
};

class mikrofonEkran : public engine::Component {
public:
    engine::GameObject* loader = nullptr;
    engine::Camera* hudCamera = nullptr;
    std::string rez;
    static void describe(engine::Describe<mikrofonEkran>& d);
    void update() override;
};

}  // namespace game
