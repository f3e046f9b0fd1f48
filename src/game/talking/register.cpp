// Talking: the first scene and its loaders, the microphone, the listen-and-repeat cycle.
#include "game/game.h"
#include "game/talking/mic_control_c.h"
#include "game/talking/microphone_record.h"
#include "game/talking/pokretac_slusanja.h"
#include "game/talking/prva_scena.h"
#include "game/talking/slusanje_ismaranje.h"

namespace game {

void registerTalking(engine::Engine& e) {
    slusanjeIsmaranje::registerFlags(e.flags());
    engine::Registry& r = e.registry();
    r.add<prvaScena>("prvaScena");
    r.add<MicControlC>("MicControlC");
    r.add<slusanjeIsmaranje>("slusanjeIsmaranje");
    r.add<MicrophoneRecord>("MicrophoneRecord");
    r.add<ShowMicrophone>("ShowMicrophone");
    r.add<PokretacSlusanja>("PokretacSlusanja");
}

}  // namespace game
