// Talking: the first scene and its loaders, the microphone, the listen-and-repeat cycle.
#include "game/game.h"
#include "game/talking/loaderi.h"
#include "game/talking/mic_control_c.h"
#include "game/talking/microphone_record.h"
#include "game/talking/mikrofon_ekrani.h"
#include "game/talking/pokretac_slusanja.h"
#include "game/talking/prva_scena.h"
#include "game/talking/slusanje_ismaranje.h"

namespace game {

void registerTalking(engine::Engine& e) {
    // slusanjeIsmaranje is the one class here that also registers shared flags, and those go to
    // the engine's flag table instead of the registry.
    slusanjeIsmaranje::registerFlags(e.flags());
    // Each string is the key its class is registered under and is separate from the C++ name, so
    // renaming a class does not change the key by itself.
    engine::Registry& r = e.registry();
    r.add<prvaScena>("prvaScena");
    r.add<FakeLoader>("FakeLoader");
    r.add<RealLoader>("RealLoader");
    r.add<MikrofonEkranPrvaScenaAndroid>("MikrofonEkranPrvaScenaAndroid");
    r.add<MikrofonEkranPrvaScenaAndroid2>("MikrofonEkranPrvaScenaAndroid2");
    r.add<mikrofonEkran>("mikrofonEkran");
    r.add<MicControlC>("MicControlC");
    r.add<slusanjeIsmaranje>("slusanjeIsmaranje");
    r.add<MicrophoneRecord>("MicrophoneRecord");
    r.add<ShowMicrophone>("ShowMicrophone");
    r.add<PokretacSlusanja>("PokretacSlusanja");
}

}  // namespace game
