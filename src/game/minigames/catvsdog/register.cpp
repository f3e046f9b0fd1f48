// Cat-vs-dog: the controller, its instructions and the pieces of an encounter.
#include "game/game.h"
#include "game/minigames/catvsdog/kontrola_watch_out.h"
#include "game/minigames/catvsdog/objasnjenje_watch.h"
#include "game/minigames/catvsdog/susret.h"

namespace game {

void registerCatVsDog(engine::Engine& e) {
    engine::Registry& r = e.registry();
    r.add<KontrolaWatchOut>("KontrolaWatchOut");
    r.add<ObjasnjenjeWatch>("ObjasnjenjeWatch");
    r.add<TriggerMali>("TriggerMali");
    r.add<SkriptaOpet>("SkriptaOpet");
    r.add<ZavrshioSkok>("ZavrshioSkok");
    r.add<PustiEfekat>("PustiEfekat");
    r.add<BojaNeba>("BojaNeba");
}

}  // namespace game
