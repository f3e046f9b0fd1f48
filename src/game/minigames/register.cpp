// The mini-games: the list in the main scene, the screens and pieces every game shares, and the
// game-services counters that the games report their starts to.
#include "game/game.h"
#include "game/minigames/arcade/bazen_objekata.h"
#include "game/minigames/arcade/ekrani.h"
#include "game/minigames/flappy/kontrola.h"
#include "game/minigames/fooddrop/food_drop.h"
#include "game/minigames/hub/mini_games_ekran.h"
#include "game/services/ach_counter.h"
#include "game/services/gplay_skripta.h"

namespace game {

void registerMiniGames(engine::Engine& e) {
    miniGamesEkranFlags::registerFlags(e.flags());
    ImpactVocke::registerFlags(e.flags());
    engine::Registry& r = e.registry();
    r.add<miniGamesEkran>("miniGamesEkran");
    r.add<DugmeIgre>("DugmeIgre");
    r.add<DugmeOstaleIgre>("DugmeOstaleIgre");
    r.add<KrajIgrice>("KrajIgrice");
    r.add<GameOver>("GameOver");
    r.add<PauseScript>("PauseScript");
    r.add<HudSkripta>("HudSkripta");
    r.add<BazenObjekata>("BazenObjekata");
    r.add<Kontrola>("Kontrola");
    r.add<CollTrigger>("CollTrigger");
    r.add<Impact>("Impact");
    r.add<KriviSe>("KriviSe");
    r.add<kameraPomeraj>("kameraPomeraj");
    r.add<UputstvoDrop>("UputstvoDrop");
    r.add<KontrolaVocke>("KontrolaVocke");
    r.add<ImpactVocke>("ImpactVocke");
    r.add<VockaAktivirana>("VockaAktivirana");
    r.add<AchCounter>("AchCounter");
    r.add<GPlaySkripta>("GPlaySkripta");
    r.add<ObavestenjeDostignuca>("ObavestenjeDostignuca");
}

}  // namespace game
