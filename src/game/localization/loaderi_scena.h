#pragma once
// The mini-game scenes' text loaders. Each fills its texts from one table by a fixed map (text k
// shows entry mapa[k]); scales stay as the scene set them. They differ only in the table family
// and the map, so one class does the work and each loader is its data.
#include <span>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/render.h"
#include "game/localization/fontovi.h"
#include "game/localization/tekstovi_jezika.h"

namespace game {

struct RasporedTekstova {
    PorodicaTabela porodica;
    std::span<const int> mapa;
    bool oblikujSve;  // Arabic shaping for every text of the list, not only the mapped ones
};

class TekstoviIzTabele : public engine::Component {
public:
    std::vector<engine::TextRenderer*> Tekstovi;  // set in the scene
    // Pictures and texts that make one sentence side by side, laid out to be read from the left
    // (the mark that won, then "wins!"; a peg, then what it means). A right-to-left reader starts
    // at the right: for Arabic their places are mirrored about their row's middle, so the parts
    // come in the same order from the right and the sentence's "!" ends the row at its left end.
    std::vector<engine::GameObject*> ZdesnaNalevo;
    FontoviTeksta fontovi;
    std::string aset;  // the table last loaded

    template <class C>
    static void describe(engine::Describe<C>& d) {
        d.field("Tekstovi", static_cast<std::vector<engine::TextRenderer*> C::*>(&TekstoviIzTabele::Tekstovi));
        d.field("ZdesnaNalevo", static_cast<std::vector<engine::GameObject*> C::*>(&TekstoviIzTabele::ZdesnaNalevo));
        opisiFontove(d);
        d.op("Ucitaj", static_cast<void (C::*)()>(&TekstoviIzTabele::Ucitaj));
        d.op("SrediArapski", static_cast<void (C::*)()>(&TekstoviIzTabele::SrediArapski));
    }
    void start() override { Ucitaj(); }

    void Ucitaj();
    void SrediArapski();
    const RasporedTekstova& raspored() const { return raspored_; }

protected:
    explicit TekstoviIzTabele(const RasporedTekstova& r) : raspored_(r) {}

private:
    void poredaj(bool zdesnaNalevo);
    RasporedTekstova raspored_;
    std::vector<float> sleva_;  // each row member's x as the scene laid it out, for left-to-right
};

namespace mape {
inline constexpr int kFood[] = {39, 35, 36, 37, 54};
inline constexpr int kJump[] = {39, 35, 36, 37, 61, 96, 97, 98};
inline constexpr int kMini[] = {39, 35, 36, 37, 53};
inline constexpr int kSpikes[] = {39, 35, 36, 81, 37};
inline constexpr int kWatchOut[] = {39, 35, 36, 37, 57, 58, 59, 54};
inline constexpr int kMastermind2[] = {35, 35, 36, 36, 37};
inline constexpr int kMastermind[] = {77, 77, 77, 78, 78, 79, 81, 82, 84, 85, 86,  87,  88,  89,
                                      90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 110};
inline constexpr int kIksOks[] = {103, 104, 105, 106, 107, 107, 108, 108, 109};
}  // namespace mape

// Food-drop game.
class XMLFood : public TekstoviIzTabele {
public:
    XMLFood() : TekstoviIzTabele({kMiniIgre, mape::kFood, false}) {}
};
// Jump game; every one of its texts is shaped for Arabic.
class XMLJump : public TekstoviIzTabele {
public:
    XMLJump() : TekstoviIzTabele({kMiniIgre, mape::kJump, true}) {}
};
// An arcade scene with the five texts of the shared layout.
class XMLMini : public TekstoviIzTabele {
public:
    XMLMini() : TekstoviIzTabele({kMiniIgre, mape::kMini, false}) {}
};
// Cat-vs-spikes.
class XMLSpikes : public TekstoviIzTabele {
public:
    XMLSpikes() : TekstoviIzTabele({kMiniIgre, mape::kSpikes, false}) {}
};
// Cat-vs-dog.
class XMLWatchOut : public TekstoviIzTabele {
public:
    XMLWatchOut() : TekstoviIzTabele({kMiniIgre, mape::kWatchOut, false}) {}
};
// Mastermind's pause and end texts, from the arcade table.
class XMLMastermind2 : public TekstoviIzTabele {
public:
    XMLMastermind2() : TekstoviIzTabele({kMiniIgre, mape::kMastermind2, false}) {}
};
// Mastermind's own texts, from the board-games table.
class XMLMastermind : public TekstoviIzTabele {
public:
    XMLMastermind() : TekstoviIzTabele({kIksOksMastermind, mape::kMastermind, false}) {}
};
// Tic-tac-toe.
class IksOksXML : public TekstoviIzTabele {
public:
    IksOksXML() : TekstoviIzTabele({kIksOksMastermind, mape::kIksOks, false}) {}
};

}  // namespace game
