#pragma once
// The main scene as most room tests want it: every need comfortable, the cat left awake, the
// time stamps at now (so no time away is applied), and her idle antics switched off, which would
// otherwise pose her in the middle of a test.
#include "engine/store/store.h"
#include "game/frame/store_keys.h"
#include "harness/test_game.h"

namespace glavna_fixture {

// Left alone she plays antics of her own, which would pose her and switch her contact areas off.
inline void bezAntika(harness::TestGame& g) {
    for (auto& c : g.find("MackaCela")->components())
        if (c->typeInfo() && c->typeInfo()->name == "RandomTerror") c->setEnabled(false);
}

inline void otvori(harness::TestGame& g, int potrebe = 80, int cistoca = 80) {
    engine::Store& s = g.store();
    for (const char* k : {"EnergijaSpavacaSoba", "EnergijaSobaIgra", "EnergijaSobaDress", "EnergijaKuhinja"})
        s.setInt(k, potrebe);
    s.setInt("EnergijaKupatilo", cistoca);
    s.setString("OstavljenDaSpava", "ne");
    for (const char* k : {"StaroVremeSpavacaSoba", "StaroVremeSobaIgra", "StaroVremeSobaDress", "StaroVremeKuhinja",
                          "StaroVremeKupatilo"})
        game::upisiVreme(s, k, g.clock().now());
    g.scene("glavna");
    bezAntika(g);
}

}  // namespace glavna_fixture
