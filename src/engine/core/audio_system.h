#pragma once
// The audio model: moves every playing source along once a frame (real time, see
// audio_source.h), holds the mixer and the microphone, and answers what the listener hears:
// the mix of the audible sources as samples or as a spectrum. No sound card is involved; the
// desktop front end plays what the model says.
//
// Scene settings may expose mixer parameters: "mixer": { "PricanjeVolume": "Pricanje" } binds
// the parameter "PricanjeVolume" to the volume (dB) of the group "Pricanje". Values set at run
// time outlive scene loads, as the game's one mixer does.
#include <memory>
#include <vector>

#include "engine/core/audio_microphone.h"
#include "engine/core/audio_mixer.h"
#include "engine/core/audio_source.h"
#include "engine/core/engine.h"

namespace engine {

class AudioSystem : public System {
public:
    static constexpr int kDefaultOutputRate = 44100;

    explicit AudioSystem(Engine& e);

    void lateFrame(float dt, float realDt) override;
    void componentAdded(Component& c) override;
    void componentRemoved(Component& c) override;
    void sceneLoaded(const json& settings) override;

    const std::vector<AudioSource*>& sources() const { return sources_; }
    AudioMixer& mixer() { return mixer_; }
    Microphone& microphone() { return microphone_; }
    MicrophoneBackend& setMicrophoneBackend(std::unique_ptr<MicrophoneBackend> b) {
        return microphone_.setBackend(std::move(b));
    }

    // The listener's master volume (0 while a video advertisement plays).
    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float v);
    // The rate the listener mixes at, for output samples and spectrum bins.
    int outputRate() const { return outputRate_; }
    void setOutputRate(int hz);

    // What the front end plays the source at: its volume, its group's gain and the listener's
    // volume; 0 when muted.
    float effectiveVolume(const AudioSource& s) const;
    bool audible(const AudioSource& s) const { return s.isPlaying() && effectiveVolume(s) > 0; }

    // The last n samples of the mix of every audible source, at effective volumes.
    void outputData(float* out, int n, int channel = 0) const;
    // The mix's magnitudes through a Blackman-Harris window: bin k is centred on
    // k * outputRate / (2n) Hz. n is a power of two from 64 to 8192; anything else gives
    // zeros and false.
    bool spectrum(float* out, int n, int channel = 0) const;

private:
    Engine& engine_;
    std::vector<AudioSource*> sources_;
    AudioMixer mixer_;
    Microphone microphone_;
    float listenerVolume_ = 1.0f;
    int outputRate_ = kDefaultOutputRate;
};

}  // namespace engine
