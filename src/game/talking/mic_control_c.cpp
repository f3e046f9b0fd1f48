/*
 * Runs one listen, record and repeat cycle from timed routines and a loudness check made every
 * frame. ProveriSlushanje opens the microphone and waits for a voice; update spots it and reports
 * to SlushanjeSkripta, with the capture left running. Snimaj then starts two competing routines,
 * silence and time limit, and the first to finish stops the device and plays the clip back. The
 * flags slusha, snima, Provera, cuo and prestaoSnimanje are how update and the routines talk to
 * each other, so each is changed before the other side is told or resumes.
 */
#include "game/talking/mic_control_c.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/audio_microphone.h"
#include "engine/core/audio_source.h"
#include "engine/core/audio_system.h"
#include "engine/core/engine.h"
#include "game/talking/slusanje_ismaranje.h"

namespace game {

namespace {
// Routines are stopped by these names, so a start and its stop must use the same one. The
// listening cycle and the T key share kRutinaUzorak because both open the same device.
constexpr const char* kRutinaSlushaj = "ProveriSlushanje";
constexpr const char* kRutinaTisina = "ProzorTisine";
constexpr const char* kRutinaGranica = "GranicaSnimanja";
constexpr const char* kRutinaUzorak = "PrviUzorak";
}  // namespace

void MicControlC::describe(engine::Describe<MicControlC>& d) {
    MACA_FIELDS(d, sensitivity, sourceVolume, amountSamples, buttonToSpeak, mRefTime, SlushanjeSkripta, PragCula);
    MACA_OPS(d, ProveriSlushanje, Snimaj);
}

engine::Microphone* MicControlC::mikrofon() const {
    auto* audio = engine().system<engine::AudioSystem>();
    return audio ? &audio->microphone() : nullptr;
}

void MicControlC::glasnoca(float dB) {
    if (auto* audio = engine().system<engine::AudioSystem>()) audio->mixer().setFloat(kParametar, dB);
}

void MicControlC::awake() { kanal_ = gameObject().getComponent<engine::AudioSource>(); }

// Playback leaves the channel at kVisina, so the pitch goes back to 1 here before the next capture
// is heard through it.
void MicControlC::onEnable() {
    if (kanal_) {
        kanal_->pitch = 1.0f;
        kanal_->loop = true;
        kanal_->mute = false;
    }
    glasnoca(-80);
    selectedDevice.clear();
    engine::Microphone* mic = mikrofon();
    const std::vector<std::string> devices = mic ? mic->devices() : std::vector<std::string>{};
    if (devices.empty()) return;  // no microphone: nothing is selected, the rate stays unset
    selectedDevice = devices.front();
    mic->getDeviceCaps(selectedDevice, minFreq, maxFreq);
    // A device that reports 0 for both limits names no rate; 44100 is used, as pokreniMikrofon
    // refuses a rate of 0.
    if (minFreq == 0 && maxFreq == 0) maxFreq = 44100;
}

void MicControlC::onDisable() {
    zaustaviMikrofon();
    stopRoutine(kRutinaSlushaj);
    stopRoutine(kRutinaTisina);
    stopRoutine(kRutinaGranica);
    stopRoutine(kRutinaUzorak);
    slusha = snima = Provera = cuo = prestaoSnimanje = false;
    pokrece_ = false;
    if (kanal_) kanal_->stop();
    // Has to come after zaustaviMikrofon, which raises the parameter to 0 dB.
    glasnoca(-80);
}

// ---- the microphone -----------------------------------------------------------------------

// Capture starts into the looping clip, and the channel plays it once the device has delivered
// its first sample. A device that delivers nothing within a second ends the cycle as silence.
engine::Routine MicControlC::pokreniMikrofon(bool zatimSlushaj) {
    engine::Microphone* mic = mikrofon();
    if (!mic || selectedDevice.empty() || maxFreq <= 0) co_return;
    auto clip = mic->start(selectedDevice, true, static_cast<int>(kDuzinaSnimka), maxFreq);
    if (!clip) co_return;
    // Set before the wait for the first sample, so that a stop during the wait still ends the
    // device.
    mikrofonUkljucen_ = true;
    if (kanal_) kanal_->setClip(clip);
    if (mic->getPosition(selectedDevice) < 1) {
        pokrece_ = true;
        // Unscaled time lets the deadline pass even while the game's time scale is 0.
        const double rok = engine().time().unscaledTime + kPrviUzorak;
        co_await engine::waitUntil(
            [this, mic, rok] { return mic->getPosition(selectedDevice) >= 1 || engine().time().unscaledTime >= rok; });
        pokrece_ = false;
        if (mic->getPosition(selectedDevice) < 1) {
            log("mikrofon ne daje zvuk: slusanje se zavrsava kao tisina");
            // Not zaustaviMikrofon, which would stop kRutinaUzorak, the very routine running here.
            ugasiUredjaj();
            if (zatimSlushaj && slusha) {
                slusha = false;
                // Stopped before the report, so slushaj cannot report the same silence again and a
                // listen begun from the callback would not be cut off.
                stopRoutine(kRutinaSlushaj);
                javiSlushanje(false);
            }
            co_return;
        }
    }
    if (kanal_) kanal_->play();
    // An earlier ugasiUredjaj leaves the parameter at 0 dB, at which the player would hear the
    // live capture.
    glasnoca(-80);
}

void MicControlC::zaustaviMikrofon() {
    stopRoutine(kRutinaUzorak);
    ugasiUredjaj();
}

void MicControlC::ugasiUredjaj() {
    pokrece_ = false;
    if (kanal_) kanal_->stop();
    if (mikrofonUkljucen_) {
        if (engine::Microphone* mic = mikrofon()) mic->end(selectedDevice);
        mikrofonUkljucen_ = false;
    }
    glasnoca(0);
}

// ---- listening, recording, playing back ---------------------------------------------------------

void MicControlC::ProveriSlushanje() {
    stopRoutine(kRutinaSlushaj);
    startRoutine(slushaj(), kRutinaSlushaj);
}

engine::Routine MicControlC::slushaj() {
    co_await engine::wait(kCekanje);
    slusha = true;
    startRoutine(pokreniMikrofon(true), kRutinaUzorak);
    co_await engine::wait(kSlusanje);
    // slusha is already false when update heard a voice, and the device then stays open for the
    // recording. With no usable device nothing clears it, so silence is reported after the full
    // 0.5 + 3 s.
    if (!slusha) co_return;
    slusha = false;
    zaustaviMikrofon();
    javiSlushanje(false);
}

// Expects prestaoSnimanje to be false: once it is true, neither routine stops or plays anything.
// onDisable clears it.
void MicControlC::Snimaj() {
    snima = true;
    Vreme = static_cast<float>(engine().time().time);
    startRoutine(granica(), kRutinaGranica);
    startRoutine(prozorTisine(), kRutinaTisina);
}

// One loud frame is enough to mark a window as heard, and a fresh window follows. If the last loud
// frame comes at 2.3 s, the window from 2 to 3 counts as heard, the one from 3 to 4 is silent, and
// recording ends at about 4 s.
engine::Routine MicControlC::prozorTisine() {
    for (;;) {
        Provera = true;
        cuo = false;
        co_await engine::wait(kTisina);
        Provera = false;
        // The time limit may have ended the recording during this window.
        if (prestaoSnimanje) co_return;
        if (!cuo) break;
    }
    zaustaviIPusti();
}

engine::Routine MicControlC::granica() {
    co_await engine::wait(kNajduze);
    if (!prestaoSnimanje) zaustaviIPusti();
}

// Reached once a cycle, by whichever comes first: a silent window or the time limit.
void MicControlC::zaustaviIPusti() {
    prestaoSnimanje = true;
    snima = false;
    zaustaviMikrofon();  // the other routine sees prestaoSnimanje and ends by itself
    if (kanal_) {
        kanal_->mute = false;
        kanal_->pitch = kVisina;
        kanal_->play();  // from the clip's start: the whole capture, at the higher voice
    }
    glasnoca(0);
    // Game time since Snimaj, without the listening before it and not shortened for the pitch: 4.2
    // s recorded is passed on as 4.2, though at 1.4 it plays in 3 s.
    const float trajanje = static_cast<float>(engine().time().time) - Vreme;
    if (SlushanjeSkripta) SlushanjeSkripta->Pushtam(trajanje);
}

void MicControlC::javiSlushanje(bool heard) {
    if (SlushanjeSkripta) SlushanjeSkripta->ProverioSlushanje(heard);
}

// The device went away (unplugged) while she listened or recorded: the cycle ends as silence.
void MicControlC::izgubljenUredjaj() {
    log("mikrofon je nestao: slusanje se zavrsava kao tisina");
    // Cleared first, so that ugasiUredjaj does not call end on a device that is gone.
    mikrofonUkljucen_ = false;
    zaustaviMikrofon();
    stopRoutine(kRutinaSlushaj);
    stopRoutine(kRutinaTisina);
    stopRoutine(kRutinaGranica);
    // Read before the flags are cleared; a capture opened by the T key alone is in no cycle and
    // reports nothing.
    const bool uCiklusu = slusha || snima;
    slusha = snima = Provera = cuo = false;
    prestaoSnimanje = true;
    if (uCiklusu) javiSlushanje(false);
}

// ---- every frame -------------------------------------------------------------------------

void MicControlC::update() {
    engine::Engine& e = engine();
    mTimer += e.time().deltaTime;
    sourceVolume = std::clamp(sourceVolume, 0.0f, 100.0f);
    if (kanal_) kanal_->volume = sourceVolume / 100.0f;

    loudness = 0;
    if (kanal_ && amountSamples > 0) {
        uzorci_.resize(static_cast<std::size_t>(amountSamples));
        kanal_->getOutputData(uzorci_.data(), amountSamples, 0);
        float zbir = 0;
        for (float s : uzorci_) zbir += std::abs(s);
        // Mean absolute sample times the two gains. With the defaults, 0.07 gives 0.07 * 100 * 8 =
        // 56, above the threshold of 50, while 0.06 gives 48 and counts as silence.
        loudness = zbir / static_cast<float>(amountSamples) * sensitivity * (sourceVolume / 10.0f);
    }

    // A developer's aid: hold T to keep the microphone open.
    if (buttonToSpeak) {
        const engine::Input& in = e.input();
        if (in.getKeyDown(engine::Key::T)) startRoutine(pokreniMikrofon(false), kRutinaUzorak);
        else if (in.getKey(engine::Key::T) && mTimer >= mRefTime) {
            zaustaviMikrofon();
            startRoutine(pokreniMikrofon(false), kRutinaUzorak);
            mTimer = 0;
        } else if (in.getKeyUp(engine::Key::T)) {
            zaustaviMikrofon();
        }
    }

    // Skipped while the first sample is awaited, since pokreniMikrofon has its own deadline for
    // that.
    if (mikrofonUkljucen_ && !pokrece_) {
        engine::Microphone* mic = mikrofon();
        if (!mic || !mic->isRecording(selectedDevice)) {
            izgubljenUredjaj();
            return;
        }
    }

    if (slusha && loudness > PragCula) {
        // Cleared before the report, so a voice is announced once per listen.
        slusha = false;
        javiSlushanje(true);
    }
    if (snima && Provera && loudness > PragCula) {
        Provera = false;
        cuo = true;
    }
}

}  // namespace game
