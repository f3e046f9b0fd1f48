// The secondary screens: settings, rating, share and contact, credits, how to play.
#include "game/game.h"
#include "game/screens/ekrani.h"
#include "game/screens/ponuda_ocene.h"

namespace game {

void registerScreens(engine::Engine& e) {
    engine::Registry& r = e.registry();
    r.add<settingsEkran>("settingsEkran");
    r.add<settingsCeoEkran>("settingsCeoEkran");
    r.add<rateEkran>("rateEkran");
    r.add<rate2Ekran>("rate2Ekran");
    r.add<shareContacrtEkran>("shareContacrtEkran");
    r.add<creditsEkran>("creditsEkran");
    r.add<howtoplayEkran>("howtoplayEkran");
    r.add<xDugme>("xDugme");
    r.add<PonudaOcene>("PonudaOcene");
}

}  // namespace game
