#include "game/talking/pokretac_slusanja.h"

#include "engine/core/animation_animator.h"
#include "engine/core/audio_microphone.h"
#include "engine/core/audio_system.h"
#include "engine/core/engine.h"
#include "game/cat/kontrola_macke.h"
#include "game/frame/shared_flags.h"
#include "game/pet/zatamnjenje_panela.h"
#include "game/talking/microphone_record.h"
#include "platform/microphone_permission.h"

namespace game {

void PokretacSlusanja::describe(engine::Describe<PokretacSlusanja>& d) {
    MACA_FIELDS(d, slusanje, macka, animator, guranje, paneli, posleDodira);
}

bool PokretacSlusanja::spremna() const {
    using F = KontrolaMackeFlags;
    if (!slusanje || !macka) return false;
    if (!F::GlavnaSoba || F::aktivnidodatniekrani || F::AktivanSettingsEkran || F::DaliSpava) return false;
    if (paneli && paneli->otvorenPanel()) return false;
    if (!macka->MozeSlushanje || macka->Spavanje) return false;
    if (animator && animator->getInteger("MackaAnimacija") != 1) return false;
    return !(guranje && guranje->plays());
}

bool PokretacSlusanja::mikrofonDozvoljen() const {
    // The desktop keeps the player's answer to the first scene's question: only a yes counts.
    if (auto* p = engine().service<platform::MicrophonePermission>())
        return p->state() == platform::MicrophonePermission::State::Granted;
    auto* audio = engine().system<engine::AudioSystem>();
    return audio && !audio->microphone().devices().empty();
}

// The frame only looks at the cat and the screen; the microphone (a device list, on the desktop
// a question to the sound system) is asked once the quiet wait is over.
void PokretacSlusanja::update() {
    engine::Engine& e = engine();
    if (!slusanje) return;
    if (slusanje->activeSelf() || e.input().getMouseButton(0) || !spremna()) {
        mirno_ = 0;
        return;
    }
    mirno_ += e.time().deltaTime;
    if (mirno_ < posleDodira) return;
    mirno_ = 0;
    if (mikrofonDozvoljen()) slusanje->setActive(true);
}

}  // namespace game
