/*
 * Prepares the store once per launch, along one of two paths chosen by the "PrviPut" key. When the
 * key exists, the launch counter goes up and is copied to "sesija". Otherwise the starting values
 * are written along with the key, so the next launch takes the other path.
 */
#include "game/talking/prva_scena.h"

#include <limits>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/frame/shared_flags.h"
#include "game/frame/store_keys.h"
#include "platform/clock.h"

namespace game {

namespace {
// Counting launches: a stored count at the top stays there instead of wrapping negative.
int oneMore(const engine::Store& s, const char* key) {
    const int n = s.getInt(key);
    return n < std::numeric_limits<int>::max() ? n + 1 : n;
}
}  // namespace

void prvaScena::describe(engine::Describe<prvaScena>& d) { MACA_OPS(d, PodesiNaPocetku) }

void prvaScena::PodesiNaPocetku() {
    engine::Store* s = engine().store();
    auto* clock = engine().service<platform::LocalClock>();
    // Without a store or a clock nothing is written, so a first launch stays unmarked and the
    // set-up can still happen later.
    if (!s || !clock) return;
    // Stands before the launch test, so a store that already has "PrviPut" gets the key too if it
    // lacks it.
    if (!s->hasKey("kolicinaPotoins")) s->setInt("kolicinaPotoins", 1);
    if (s->hasKey("PrviPut")) {
        const int rate = oneMore(*s, "rate");
        s->setInt("rate", rate);
        s->setInt("sesija", rate);
        return;
    }
    s->setInt("prviput", 1);
    s->setString("jezik", "Engleski");
    KontrolaEnergijaFlags::tutorijalUklj = true;
    upisiKljuc(*s, "PrviPut", "sad");
    // One clock reading serves all five stamps, so every need starts from the same moment.
    const int64_t now = clock->now();
    const struct {
        const char* level;
        const char* stamp;
    } needs[] = {{"EnergijaSpavacaSoba", "StaroVremeSpavacaSoba"},
                 {"EnergijaSobaIgra", "StaroVremeSobaIgra"},
                 {"EnergijaSobaDress", "StaroVremeSobaDress"},
                 {"EnergijaKuhinja", "StaroVremeKuhinja"},
                 {"EnergijaKupatilo", "StaroVremeKupatilo"}};
    for (const auto& n : needs) {
        s->setInt(n.level, 35);
        upisiVreme(*s, n.stamp, now);
    }
    s->setInt("naocare", -1);
    upisiDaNe(*s, "OstavljenDaSpava", false);
    s->setInt("rate", oneMore(*s, "rate"));
}

}  // namespace game
