#pragma once
// A loader driven by a list in the scene: each entry names a text object and its position in the
// first-scene interface table, and the text's scale is its own first scale times the entry's.
// Nothing in the game's flow calls it; scenes and tools may.
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/render.h"
#include "game/localization/fontovi.h"

namespace game {

struct Texts {
    std::string description;  // a note for whoever edits the scene
    engine::GameObject* textTransform = nullptr;
    int xmlIndex = 0;
    float textScale = 1;  // the last scale read
    engine::Vec3 basicScale{1, 1, 1};
    engine::Vec3 basicPos{};
};

class uniqueLocalization : public engine::Component {
public:
    std::vector<Texts> texts;
    bool basicPosAndScalesSet = false;
    FontoviTeksta fontovi;  // fields StandardFont and thaiFont
    std::string aset;       // the table last loaded

    static void describe(engine::Describe<uniqueLocalization>& d);

    // Stores the key as "language" and "jezik" and fills every listed text.
    void ChangeLanguage(const std::string& kljuc);
    // The same by the settings screen's index; "setovan_indeks_jezik_a" keeps the index.
    void ChangeLanguageByIndex(int indeks);
    // The scale attribute of an entry of the table for "language"; 1 when there is none.
    float VratiVelicinu(int pozicija);
};

}  // namespace game

namespace engine {
template <>
struct FieldCodec<game::Texts> {
    static std::string name() { return "text entry"; }
    static void assign(game::Texts& v, const json& j, LoadContext& ctx);
};
}  // namespace engine
