/*
 * Fills a plate in two steps: onEnable hides the foods and publishes a draw, then the routine
 * compares draws and shows the result. Plates share their draws through the static values behind
 * izvuceno, so each must have drawn before the first wait ends.
 */
#include "game/kitchen/slot_hrana_random.h"

#include "engine/core/engine.h"
#include "game/kitchen/kuhinja_hrana.h"
#include "game/kitchen/tanjir.h"

namespace game {

namespace {
constexpr int kBrojTanjira = 3;
}  // namespace

void PrvoPunjenjeTanjira::onEnable() {
    for (int i = 0; i < transform().childCount(); ++i)
        if (i != kSamTanjir) transform().child(i).gameObject().setActive(false);
    kojaHrana = izvuciHranu(engine().random());
    // Published before the routine starts, so plates enabled in the same frame find this visit's
    // draw, not the last one's.
    izvuceno(redni()) = kojaHrana;
    startRoutine(punjenje(), "Punjenje");
}

void PrvoPunjenjeTanjira::onDisable() {
    if (auto* dopuna = gameObject().getComponent<kuhinjaHrana>()) dopuna->setEnabled(false);
}

// 0 gives 2, 5 gives 6 and 16 stays 16.
int PrvoPunjenjeTanjira::sudar(int v) {
    if (v == 0) return 2;
    if (v == kBrojDeceTanjira - 1) return v;
    return v + 1;
}

void PrvoPunjenjeTanjira::pokazi() { pokaziHranu(gameObject(), kojaHrana); }

int& PrvoPunjenjeTanjira::izvuceno(int plate) {
    if (plate == 0) return slotHranaRandom::HranaPrva;
    if (plate == 1) return slotHranaRandom1::HranaDruga;
    return slotHranaRandom2::HranaTreca;
}

engine::Routine PrvoPunjenjeTanjira::punjenje() {
    const int moj = redni();
    if (moj == kBrojTanjira - 1) {
        co_await engine::wait(0.2);  // the last plate keeps clear of nobody
    } else {
        co_await engine::wait(0.1);
        // Every check starts from the value drawn, so a clash with both later plates moves it once.
        const int izvucen = izvuceno(moj);
        // With draws 5, 5, 5 the first plate moves to 6 and stays there, as both clashes compute
        // sudar(5).
        for (int drugi = moj + 1; drugi < kBrojTanjira; ++drugi)
            if (izvucen == izvuceno(drugi)) kojaHrana = sudar(izvucen);
        co_await engine::wait(0.1);
    }
    pokazi();
}

}  // namespace game
