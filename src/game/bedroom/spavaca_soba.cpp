/*
 * Keeps the bedroom's potion label and shared sleep flags in step with the room object being
 * enabled or disabled. The Z's object works the same way on touch: enabling it sends the cat's
 * controller a message to block clicks, disabling it sends one to allow them, each only if her
 * object is found.
 */
#include "game/bedroom/spavaca_soba.h"

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/frame/shared_flags.h"
#include "game/cat/kontrola_macke.h"

namespace game {

void spavacaSoba::describe(engine::Describe<spavacaSoba>& d) {
    MACA_FIELDS(d, kolicinaPotionsTXT);
    MACA_OPS(d, PodesiBrojPotiona);
}

void spavacaSoba::onEnable() {
    PodesiBrojPotiona();
    KontrolaMackeFlags::USpavacojSobi = true;
}

void spavacaSoba::onDisable() {
    // Leaving the bedroom ends the nap: the needs stop refilling her sleep.
    KontrolaMackeFlags::DaliSpava = false;
    KontrolaMackeFlags::USpavacojSobi = false;
}

// Also reached by message after a potion is drunk, so the label follows the store while the room
// stays open.
void spavacaSoba::PodesiBrojPotiona() {
    engine::Store* s = engine().store();
    const int n = s ? s->getInt("kolicinaPotoins", 1) : 1;
    if (kolicinaPotionsTXT) kolicinaPotionsTXT->text = std::to_string(n);
}

void SpavaZZZ::onEnable() {
    if (engine().find("KontrolaMacke")) engine().send("KontrolaMacke", KontrolaMacke::Op::OnemoguciKlik);
}

void SpavaZZZ::onDisable() {
    if (engine().find("KontrolaMacke")) engine().send("KontrolaMacke", KontrolaMacke::Op::OmoguciKlik);
}

}  // namespace game
