// The frame every scene leans on: the shared flags, the screen switchers, the screen-edge
// anchors, the sound service, the tutorial and the small behaviours used all over the scenes.
#include "game/frame/anchors.h"
#include "game/frame/scene_change.h"
#include "game/frame/screen_shot.h"
#include "game/frame/screen_switchers.h"
#include "game/frame/shared_flags.h"
#include "game/frame/small_components.h"
#include "game/frame/sound_service.h"
#include "game/frame/tutorial.h"
#include "game/game.h"

namespace game {

namespace {
// Registers T and passes it the description of an already registered base. The anchor subclasses
// add only a start or awake, so this link is what carries the field kamera, described once on
// EdgeAnchor, over to them.
template <class T>
void withBase(engine::Registry& r, const char* name, const engine::TypeInfo& base) {
    engine::Describe<T>(r.add<T>(name)).inherit(base);
}
}  // namespace

void registerFrame(engine::Engine& e) {
    // One call per flag table: a new table in shared_flags.h needs its own line here, while a flag
    // added to an existing table comes along with that table.
    engine::SharedFlags& f = e.flags();
    kontrolaEkranaFlags::registerFlags(f);
    KontrolaEnergijaFlags::registerFlags(f);
    KontrolaMackeFlags::registerFlags(f);
    KomunikacijaFlags::registerFlags(f);
    NagradniSnimakFlags::registerFlags(f);

    // The string is a separate argument from the class, so renaming a class in C++ does not change
    // the name it is registered under.
    engine::Registry& r = e.registry();
    r.add<kontrolaEkrana>("kontrolaEkrana");
    r.add<GlavnaSve>("GlavnaSve");
    r.add<UgasiGameObjekatNaVreme>("UgasiGameObjekatNaVreme");
    r.add<UgasiSe>("UgasiSe");
    r.add<ugasiMehurice>("ugasiMehurice");
    r.add<izaSvega>("izaSvega");
    r.add<IzaSvegaPoz>("IzaSvegaPoz");
    r.add<IspredText>("IspredText");
    r.add<Crop>("Crop");
    r.add<maska>("maska");
    r.add<menjanjeBojeMehurica>("menjanjeBojeMehurica");
    r.add<glavnaSoba>("glavnaSoba");
    r.add<UgasiCaleta>("UgasiCaleta");
    r.add<SmoothFollow2D>("SmoothFollow2D");
    r.add<PrikaciNa>("PrikaciNa");
    r.add<PokaziNaDugme>("PokaziNaDugme");
    // Has to come before the six withBase calls, which take its result as their base. It is held
    // by reference while they add more types, so the registry must not move the entry.
    auto& anchor = r.add<EdgeAnchor>("EdgeAnchor");
    withBase<ZalepiDole>(r, "ZalepiDole", anchor);
    withBase<ZalepiGore>(r, "ZalepiGore", anchor);
    withBase<zalepiDesno>(r, "zalepiDesno", anchor);
    withBase<zalepiLevo>(r, "zalepiLevo", anchor);
    withBase<DesnoNew>(r, "DesnoNew", anchor);
    withBase<LevoNew>(r, "LevoNew", anchor);
    r.add<UcitajScenu>("UcitajScenu");
    r.add<Tutorial>("Tutorial");
    r.add<ZvuciSve>("ZvuciSve");
    r.add<ZvuciMaster>("ZvuciMaster");
    r.add<ZvuciSkripta>("ZvuciSkripta");
    r.add<PojacajZvuke>("PojacajZvuke");
    r.add<ScreenShot>("ScreenShot");
}

}  // namespace game
