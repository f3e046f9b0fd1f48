#pragma once
// The first scene's text loader: the microphone label, the Continue label and any further texts
// from the first-scene interface table; and the main table's entries for the microphone screen.
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/render.h"
#include "game/localization/fontovi.h"

namespace game {

class xmlPrvaScena : public engine::Component {
public:
    engine::TextRenderer* TextMic = nullptr;        // entry 100, at its scale
    engine::TextRenderer* TextContinue = nullptr;   // entry 225, at its scale
    std::vector<engine::TextRenderer*> otherTexts;  // otherTexts[i] shows entry indexes[i]
    std::vector<int> indexes;
    FontoviTeksta fontovi;
    std::string aset;  // the table last loaded

    static void describe(engine::Describe<xmlPrvaScena>& d);
    void start() override { Ucitaj(); }
    void update() override;

    void Ucitaj();
    // An entry of the main interface table for "jezik" (English when unset), shaped for Arabic.
    std::string VratiMiTekst2(int pozicija);
    // Shapes and puts the lines side by side: an Arabic label that must stay on one line.
    static std::string OblikujISpoji(const std::string& s);

private:
    std::vector<engine::TextRenderer*> sviTekstovi() const;
};

}  // namespace game
