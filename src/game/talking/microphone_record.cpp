#include "game/talking/microphone_record.h"

#include <cmath>

#include "engine/core/audio_microphone.h"
#include "engine/core/audio_source.h"
#include "engine/core/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/render.h"
#include "game/localization/xml_parser.h"
#include "game/services/android_tool.h"
#include "platform/microphone_permission.h"

namespace game {

void MicrophoneRecord::describe(engine::Describe<MicrophoneRecord>& d) {
    MACA_FIELDS(d, log, dugme, HudCamera, slusanje, sampleRate);
    MACA_OPS(d, StartRecording, StopRecording);
}

void MicrophoneRecord::awake() { kanal_ = gameObject().getComponent<engine::AudioSource>(); }

void MicrophoneRecord::start() { glavni = engine().find("Glavni"); }

bool MicrophoneRecord::plays() const { return isRecording || (kanal_ && kanal_->isPlaying()); }

// Held on the button or on the space bar: the press starts, the release (anywhere) ends it.
void MicrophoneRecord::update() {
    engine::Engine& e = engine();
    const engine::Input& in = e.input();
    if (in.getMouseButtonDown(0)) {
        const std::string pressed = press_.pressed(e, HudCamera, 30);
        if (dugme && dugme->activeInHierarchy() && pressed == dugme->name()) {
            drzi_ = true;
            StartRecording();
        }
    }
    if (in.getMouseButtonUp(0) && drzi_) {
        drzi_ = false;
        StopRecording();
    }
    if (dugme && dugme->activeInHierarchy() && in.getKeyDown(engine::Key::Space)) StartRecording();
    if (in.getKeyUp(engine::Key::Space)) StopRecording();
}

void MicrophoneRecord::onDestroy() {
    if (!isRecording) return;
    if (auto* audio = engine().system<engine::AudioSystem>()) audio->microphone().end(selectedDevice);
    isRecording = false;
}

void MicrophoneRecord::poruka(const std::string& tekst) {
    if (!log) return;
    log->text = tekst;
    log->gameObject().setActive(true);
}

void MicrophoneRecord::StartRecording() {
    if (isRecording) return;  // a second press while recording keeps the recording going
    // A player who has since said no in the settings is asked again, as on the first press.
    if (auto* p = engine().service<platform::MicrophonePermission>())
        if (!selectedDevice.empty() && p->state() != platform::MicrophonePermission::State::Granted)
            selectedDevice.clear();
    if (selectedDevice.empty()) {
        pitaj();
        return;
    }
    auto* audio = engine().system<engine::AudioSystem>();
    if (!audio || !kanal_) return;
    if (slusanje) slusanje->setActive(false);  // the automatic cycle lets go of the microphone
    kanal_->stop();
    auto clip = audio->microphone().start(selectedDevice, false, kSekundi, sampleRate);
    if (!clip) {
        selectedDevice.clear();  // gone since it was chosen: ask again next time
        poruka(kNemaMikrofona);
        return;
    }
    kanal_->pitch = 1.0f;
    kanal_->loop = false;
    kanal_->setClip(clip);
    isRecording = true;
    if (log) log->gameObject().setActive(false);
    if (glavni) glavni->sendMessage("StartSlushaAnim");
}

void MicrophoneRecord::StopRecording() {
    if (!isRecording) return;
    auto* audio = engine().system<engine::AudioSystem>();
    if (audio) audio->microphone().end(selectedDevice);
    // 1.5 to 2.0, rising and falling with the game's time: each repeat sounds a little different.
    const double t = std::fmod(engine().time().time, 1.0);
    const double pingPong = t < 0.5 ? t : 1.0 - t;
    if (kanal_) {
        kanal_->pitch = static_cast<float>(1.5 + pingPong);
        kanal_->play();
    }
    isRecording = false;
    if (glavni) glavni->sendMessage("StartSpeak");
}

void MicrophoneRecord::MikrofonOdgovor(const std::string& odgovor) {
    auto* audio = engine().system<engine::AudioSystem>();
    const auto devices = audio ? audio->microphone().devices() : std::vector<std::string>{};
    if (devices.empty()) {
        poruka(kNemaMikrofona);
        return;
    }
    if (odgovor != "1") {
        // A microphone is there but not allowed: the player is asked to allow it, in their language.
        engine().log().write("mikrofon nije dozvoljen");
        engine::GameObject* l = engine().find("Lokalizacija");
        auto* x = l ? l->getComponent<xmlParser>() : nullptr;
        const std::string tekst = x ? x->VratiTekst() : std::string();
        poruka(tekst.empty() ? std::string(kNemaMikrofona) : tekst);
        return;
    }
    selectedDevice = devices.front();
}

void ShowMicrophone::describe(engine::Describe<ShowMicrophone>& d) { MACA_FIELDS(d, microphone, gameView, miniGame); }

void ShowMicrophone::fixedUpdate() {
    if (!microphone) return;
    bool shown = gameView && gameView->activeInHierarchy();
    const bool hub = miniGame && miniGame->activeInHierarchy();
    if (shown == hub) shown = false;
    if (microphone->activeSelf() != shown) microphone->setActive(shown);
}

}  // namespace game

namespace game {

// Asks the publisher bridge for the microphone; its answer comes back through MikrofonOdgovor.
void MicrophoneRecord::pitaj() {
    AndroidTool::single(engine()).GetMicrophone(this, [this](const std::string& odgovor) { MikrofonOdgovor(odgovor); });
}

}  // namespace game
