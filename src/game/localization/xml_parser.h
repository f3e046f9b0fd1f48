#pragma once
// The main scene's text loader: fills the main scene's 75 texts from the main interface table of
// the current language, each at its entry's scale, in the Thai font for Thai and shaped for
// Arabic. It runs when it is switched on and after every change of language.
#include <array>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/render.h"
#include "game/localization/fontovi.h"

namespace game {

class xmlParser : public engine::Component {
public:
    // Text k shows entry brojkeZaTekstove[k]; a position may serve two texts.
    static constexpr std::array<int, 75> brojkeZaTekstove{
        19, 20, 22, 23, 34, 35, 24, 25, 27, 26, 36, 29, 31, 0,  2,  7,  3,  13, 3,  4,  5,  37, 6,  7,  11,
        9,  10, 12, 8,  38, 14, 16, 18, 17, 39, 40, 41, 42, 43, 32, 74, 45, 46, 73, 48, 49, 51, 52, 53, 54,
        55, 62, 56, 57, 30, 58, 5,  60, 61, 63, 64, 64, 66, 65, 67, 68, 69, 70, 71, 75, 76, 86, 92, 85, 44};

    std::vector<engine::TextRenderer*> Tekstovi;  // set in the scene, one per entry of the map
    FontoviTeksta fontovi;
    std::string aset;  // the table last loaded

    static void describe(engine::Describe<xmlParser>& d);
    void onEnable() override { PromeniJezik(); }
    void update() override;

    // (Re)loads the texts for the language in "jezik".
    void PromeniJezik();
    // Entry 59 of the current language's main table, as the table has it.
    std::string VratiTekst();

    void PromeniFontZaTai();    // every text of the map in the Thai font
    void VartiObicanFont();     // ... in the standard font
    void SrediArapskiObicni();  // shapes every text of the map for Arabic

private:
    void naFont(const std::string& font);
    std::string kljuc() const;
};

}  // namespace game
