// Cat-vs-spikes: the flying cat, the walls' spikes, the colour cycles and the trail bubbles.
#include "game/game.h"
#include "game/minigames/catvsspikes/destroy_effect.h"
#include "game/minigames/catvsspikes/kontrola_ribe.h"
#include "game/minigames/catvsspikes/menjanje_boja.h"
#include "game/minigames/catvsspikes/prepreke_levo_desno.h"

namespace game {

void registerCatVsSpikes(engine::Engine& e) {
    // Four classes own shared flags and register them here before the components are added.
    // menjanjePozadinePrepreka has none of its own: it reads the colour indices and clears the
    // hazards' flag held by menjanjePozadineKamere.
    KontrolaRibe::registerFlags(e.flags());
    PreprekeLevoDesno::registerFlags(e.flags());
    menjanjePozadineKamere::registerFlags(e.flags());
    DestroyEffect::registerFlags(e.flags());
    engine::Registry& r = e.registry();
    r.add<KontrolaRibe>("KontrolaRibe");
    r.add<PreprekeLevoDesno>("PreprekeLevoDesno");
    r.add<menjanjePozadineKamere>("menjanjePozadineKamere");
    r.add<menjanjePozadinePrepreka>("menjanjePozadinePrepreka");
    r.add<DestroyEffect>("DestroyEffect");
}

}  // namespace game
