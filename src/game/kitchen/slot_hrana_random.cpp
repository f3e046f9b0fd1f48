#include "game/kitchen/slot_hrana_random.h"

#include "engine/core/engine.h"
#include "game/kitchen/kuhinja_hrana.h"
#include "game/kitchen/tanjir.h"

namespace game {

void PrvoPunjenjeTanjira::onEnable() {
    for (int i = 0; i < transform().childCount(); ++i)
        if (i != kSamTanjir) transform().child(i).gameObject().setActive(false);
    kojaHrana = izvuciHranu(engine().random());
    zapamti(kojaHrana);
    startRoutine(punjenje(), "Punjenje");
}

void PrvoPunjenjeTanjira::onDisable() {
    if (auto* dopuna = gameObject().getComponent<kuhinjaHrana>()) dopuna->setEnabled(false);
}

int PrvoPunjenjeTanjira::sudar(int v) {
    if (v == 0) return 2;
    if (v == kBrojDeceTanjira - 1) return v;
    return v + 1;
}

void PrvoPunjenjeTanjira::pokazi() { pokaziHranu(gameObject(), kojaHrana); }

engine::Routine slotHranaRandom::punjenje() {
    co_await engine::wait(0.1);
    // Both checks start from the value drawn, so a clash with both plates moves it only once.
    if (HranaPrva == slotHranaRandom1::HranaDruga) kojaHrana = sudar(HranaPrva);
    if (HranaPrva == slotHranaRandom2::HranaTreca) kojaHrana = sudar(HranaPrva);
    co_await engine::wait(0.1);
    pokazi();
}

engine::Routine slotHranaRandom1::punjenje() {
    co_await engine::wait(0.1);
    if (HranaDruga == slotHranaRandom2::HranaTreca) kojaHrana = sudar(HranaDruga);
    co_await engine::wait(0.1);
    pokazi();
}

engine::Routine slotHranaRandom2::punjenje() {
    co_await engine::wait(0.2);
    pokazi();
}

}  // namespace game
