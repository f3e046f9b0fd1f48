// The text loaders of every scene and the language switch of the settings screen.
#include "game/game.h"
#include "game/localization/loaderi_scena.h"
#include "game/localization/promena_jezika.h"
#include "game/localization/slojevi_teksta.h"
#include "game/localization/unique_localization.h"
#include "game/localization/xml_parser.h"
#include "game/localization/xml_prva_scena.h"

namespace game {

// Ties each component type to the name it is registered under. The name is a separate string, so
// renaming a class in C++ does not change it.
void registerLocalization(engine::Engine& e) {
    engine::Registry& r = e.registry();
    r.add<xmlParser>("xmlParser");
    r.add<xmlPrvaScena>("xmlPrvaScena");
    r.add<XMLFood>("XMLFood");
    r.add<XMLJump>("XMLJump");
    r.add<XMLMini>("XMLMini");
    r.add<XMLSpikes>("XMLSpikes");
    r.add<XMLWatchOut>("XMLWatchOut");
    r.add<XMLMastermind2>("XMLMastermind2");
    r.add<XMLMastermind>("XMLMastermind");
    r.add<IksOksXML>("IksOksXML");
    r.add<uniqueLocalization>("uniqueLocalization");
    // TextLayer and textLayers are distinct types: the order is sortingOrder in the first but
    // sortingLayer in the second.
    r.add<TextLayer>("TextLayer");
    r.add<textLayers>("textLayers");
    r.add<PromenaJezika>("PromenaJezika");
}

}  // namespace game
