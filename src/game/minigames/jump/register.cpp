// The jump game: its player, level generator and holders, platforms, bones, sky and pause menu.
#include "engine/core/engine.h"
#include "game/game.h"
#include "game/minigames/jump/holderi.h"
#include "game/minigames/jump/kontrola_platformi.h"
#include "game/minigames/jump/pauza_jump.h"
#include "game/minigames/jump/platforme.h"
#include "game/minigames/jump/pudla.h"

namespace game {

namespace {
// Adds T under the given name, then lets its description inherit from base, so base has to be
// registered first. T appears in no parameter, so each call must name it explicitly.
template <class T>
void holder(engine::Registry& r, const char* name, const engine::TypeInfo& base) {
    engine::Describe<T>(r.add<T>(name)).inherit(base);
}
}  // namespace

// Registers the flags of Pudla and HolderPrekidaciPlatforme before any type is added. Each type
// goes in under a string equal to its class name, so a renamed class needs its string looked at
// too.
void registerJump(engine::Engine& e) {
    Pudla::registerFlags(e.flags());
    HolderPrekidaciPlatforme::registerFlags(e.flags());

    engine::Registry& r = e.registry();
    r.add<Pudla>("Pudla");
    r.add<JumpingMove>("JumpingMove");
    r.add<Prati>("Prati");
    r.add<PratiKameruEnd>("PratiKameruEnd");
    r.add<MagnetPolje>("MagnetPolje");
    r.add<KontrolaPlatformi>("KontrolaPlatformi");
    // This reference is used by the eight holder calls below while the registry keeps growing, so
    // it relies on add leaving earlier entries where they are.
    const engine::TypeInfo& base = r.add<JumpHolder>("JumpHolder");
    holder<HolderObicnePlatforme>(r, "HolderObicnePlatforme", base);
    holder<HolderLaznePlatforme>(r, "HolderLaznePlatforme", base);
    holder<HolderLevoDesnoPlatforme>(r, "HolderLevoDesnoPlatforme", base);
    holder<HolderLevoDesno2Platforme>(r, "HolderLevoDesno2Platforme", base);
    holder<HolderLazne2>(r, "HolderLazne2", base);
    holder<HolderGoreDolePlatforme>(r, "HolderGoreDolePlatforme", base);
    holder<HolderPrekidaciPlatforme>(r, "HolderPrekidaciPlatforme", base);
    holder<HolderPomoci>(r, "HolderPomoci", base);
    // From here on the types are added directly and take nothing over from JumpHolder.
    r.add<GenerishiPomociIMonstere>("GenerishiPomociIMonstere");
    r.add<PrekidacPlatforma>("PrekidacPlatforma");
    r.add<ObicnaSprite>("ObicnaSprite");
    r.add<Platt>("Platt");
    r.add<OblakSprite>("OblakSprite");
    r.add<PozadinskiDelovi>("PozadinskiDelovi");
    r.add<Oblak>("Oblak");
    r.add<Koska>("Koska");
    r.add<SveKoske>("SveKoske");
    r.add<GrupaKoski>("GrupaKoski");
    r.add<NeboJump>("NeboJump");
    r.add<PonoviAnimaciju>("PonoviAnimaciju");
    r.add<PauzaJump>("PauzaJump");
}

}  // namespace game
