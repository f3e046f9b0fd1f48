// The bathroom: sponge, foam, soap bubbles, the shower and the tap; the flies of a dirty cat.
#include "game/bathroom/kupatilo.h"
#include "game/bathroom/mlaz_vode.h"
#include "game/bathroom/muve.h"
#include "game/bathroom/pena.h"
#include "game/bathroom/roj_muva.h"
#include "game/game.h"

namespace game {

void registerBathroom(engine::Engine& e) {
    engine::Registry& r = e.registry();
    r.add<Kupatilo>("Kupatilo");
    r.add<proveraKolizijePena>("proveraKolizijePena");
    r.add<proveraKolzije>("proveraKolzije");
    r.add<Muve>("Muve");
    r.add<RojMuva>("RojMuva");
    r.add<MlazVode>("MlazVode");
    r.add<VodaSlavine>("VodaSlavine");
    r.add<PrasakCestica>("PrasakCestica");
}

}  // namespace game
