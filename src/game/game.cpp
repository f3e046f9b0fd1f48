#include "game/game.h"

#include "game/bubbles/think_bubbles.h"
#include "game/frame/anchors.h"
#include "game/frame/scene_change.h"
#include "game/frame/screen_switchers.h"
#include "game/frame/shared_flags.h"
#include "game/frame/screen_shot.h"
#include "game/frame/small_components.h"
#include "game/frame/sound_service.h"
#include "game/frame/tutorial.h"
#include "game/needs/kontrola_energija.h"
#include "game/pet/glavni_ekran.h"
#include "game/pet/panel_zatvaranje.h"
#include "game/pet/zatamnjenje_panela.h"
#include "game/talking/mic_control_c.h"
#include "game/talking/microphone_record.h"
#include "game/talking/pokretac_slusanja.h"
#include "game/talking/prva_scena.h"
#include "game/talking/slusanje_ismaranje.h"

namespace game {

namespace {
template <class T>
void withBase(engine::Registry& r, const char* name, const engine::TypeInfo& base) {
    engine::Describe<T>(r.add<T>(name)).inherit(base);
}
}  // namespace

void registerGame(engine::Engine& e) {
    registerSharedFlags(e.flags());
    e.flags().add("ThinkBubbles.PrikazanBubble", &ThinkBubbles::PrikazanBubble, false);
    e.flags().add("slusanjeIsmaranje.snima", &slusanjeIsmaranje::snima, false);
    engine::Registry& r = e.registry();

    // frame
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

    // pet
    r.add<glavniEkran>("glavniEkran");
    r.add<musicEkran>("musicEkran");
    r.add<settingsEkran>("settingsEkran");
    r.add<ZatvoriPanel>("ZatvoriPanel");
    r.add<ZatamnjenjePanela>("ZatamnjenjePanela");
    registerCat(r);
    registerIdle(r);
    registerBedroom(r);
    registerLocalization(r);
    registerKitchen(r);
    registerBathroom(r);
    registerDressUp(r);
    registerPlayRoom(r);
    registerPiano(r);
    registerBubbles(r);
    registerMiniGames(e);
    registerMastermind(e);
    registerTicTacToe(e);
    registerCatVsDog(e);
    registerCatVsSpikes(e);
    registerJump(e);

    // needs
    r.add<KontrolaEnergija>("KontrolaEnergija");

    // talking
    r.add<prvaScena>("prvaScena");
    r.add<MicControlC>("MicControlC");
    r.add<slusanjeIsmaranje>("slusanjeIsmaranje");
    r.add<MicrophoneRecord>("MicrophoneRecord");
    r.add<ShowMicrophone>("ShowMicrophone");
    r.add<PokretacSlusanja>("PokretacSlusanja");
    r.add<ScreenShot>("ScreenShot");
}

}  // namespace game
