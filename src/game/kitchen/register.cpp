// The kitchen's plates, their foods and refills, the food belt and the hungry-cat cloud.
#include "game/game.h"
#include "game/kitchen/kuhinja.h"
#include "game/kitchen/kuhinja_hrana.h"
#include "game/kitchen/slot_hrana_random.h"
#include "game/kitchen/slot_script.h"
#include "game/kitchen/ugasi_oblak_gladna_macka.h"

namespace game {

void registerKitchen(engine::Engine& e) {
    slotHranaRandom::registerFlags(e.flags());
    slotHranaRandom1::registerFlags(e.flags());
    slotHranaRandom2::registerFlags(e.flags());
    engine::Registry& r = e.registry();
    r.add<kuhinja>("kuhinja");
    r.add<slotHranaRandom>("slotHranaRandom");
    r.add<slotHranaRandom1>("slotHranaRandom1");
    r.add<slotHranaRandom2>("slotHranaRandom2");
    r.add<kuhinjaHrana>("kuhinjaHrana");
    r.add<SlotScript>("SlotScript");
    r.add<ugasiOblakGladnaMacka>("ugasiOblakGladnaMacka");
}

}  // namespace game
