#pragma once
// The settings screen's language button "DuggmmeJezik": each press moves to the next of the
// nineteen languages (after the last comes the first), shows its flag and name, stores it and
// reloads the main scene's texts.
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/registry.h"
#include "engine/core/render.h"
#include "game/frame/hit_test.h"
#include "game/localization/fontovi.h"

namespace game {

class xmlParser;
class ZvuciSve;

class PromenaJezika : public engine::Component {
public:
    std::vector<engine::GameObject*> IkoniceJezici;  // one flag per language, in the settings order
    engine::TextRenderer* ImeJezika = nullptr;       // the name of the language shown
    std::vector<std::string> ImenaJezika;            // names to show instead of the defaults, by index
    FontoviTeksta fontovi;
    engine::Camera* HudCamera = nullptr;  // the main camera when not set
    ZvuciSve* kontrolaZvuka = nullptr;    // the object "ZvuciSve" when not set
    xmlParser* parser = nullptr;          // the main scene's loader when not set
    int indeks = 0;                       // the settings screen's language index

    static void describe(engine::Describe<PromenaJezika>& d);
    void onEnable() override;
    void update() override;

    // The button's action: click sound 0, then the next language.
    void DugmeJezik();
    void SledeciJezik();

private:
    void prikazi(int ikonica, int ime);
    std::string imeZa(int i) const;
    ButtonPress press_;
};

}  // namespace game
