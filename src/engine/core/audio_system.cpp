/*
 * Ties the sources, the mixer and the microphone together for one listener. lateFrame() moves
 * capture and then the playheads; outputData() adds up the recent samples of the audible sources,
 * and spectrum() analyses that mix. sources_ holds pointers it does not own, so a source must be
 * reported to componentRemoved() before it is destroyed.
 */
#include "engine/core/audio_system.h"

#include <algorithm>

#include "engine/synth/spectrum.h"

namespace engine {

AudioSystem::AudioSystem(Engine& e) : engine_(e), microphone_(e.log()) {}

void AudioSystem::lateFrame(float /*dt*/, float realDt) {
    // Capture first, so a source playing the microphone clip reads this frame's samples.
    microphone_.framePassed(realDt);
    for (std::size_t i = 0; i < sources_.size(); ++i) sources_[i]->advance(realDt);
}

void AudioSystem::componentAdded(Component& c) {
    if (auto* s = dynamic_cast<AudioSource*>(&c)) sources_.push_back(s);
}

void AudioSystem::componentRemoved(Component& c) {
    if (auto* s = dynamic_cast<AudioSource*>(&c)) std::erase(sources_, s);
}

// Adds bindings without clearing earlier ones; a bad entry is noted and the others are still
// bound.
void AudioSystem::sceneLoaded(const json& settings) {
    auto it = settings.find("mixer");
    if (it == settings.end()) return;
    // The objects are built by now, so a bad entry is reported rather than thrown.
    const std::string shape = "scene " + engine_.scene().name +
        ": settings \"mixer\" must be { \"ExposedParameter\": \"GroupName\", ... }";
    if (!it->is_object()) {
        engine_.note(shape);
        return;
    }
    for (auto& [parameter, group] : it->items()) {
        if (group.is_string()) mixer_.expose(parameter, group.get<std::string>());
        else engine_.note(shape + "; \"" + parameter + "\" is " + group.dump());
    }
}

void AudioSystem::setListenerVolume(float v) { listenerVolume_ = std::clamp(v, 0.0f, 1.0f); }

void AudioSystem::setOutputRate(int hz) {
    // readOutput() divides by this rate, so zero and negative values are ignored.
    if (hz > 0) outputRate_ = hz;
}

// Volume 0.5, a group at -20 dB and a listener at 0.5 give 0.5 * 0.1 * 0.5 = 0.025. A group above
// 0 dB can push the result past 1.
float AudioSystem::effectiveVolume(const AudioSource& s) const {
    if (s.mute) return 0.0f;
    return std::clamp(s.volume, 0.0f, 1.0f) * mixer_.groupGain(s.mixerGroup) *
        (s.ignoreListenerVolume ? 1.0f : listenerVolume_);
}

void AudioSystem::outputData(float* out, int n, int channel) const {
    if (n <= 0) return;
    std::fill(out, out + n, 0.0f);
    std::vector<float> one(static_cast<std::size_t>(n));
    for (AudioSource* s : sources_) {
        const float gain = effectiveVolume(*s);
        if (!s->isPlaying() || gain <= 0) continue;
        s->readOutput(one.data(), n, channel, gain);
        for (int i = 0; i < n; ++i) out[i] += one[static_cast<std::size_t>(i)];
    }
}

bool AudioSystem::spectrum(float* out, int n, int channel) const {
    // A power of two shares no bit with the number below it: 1024 & 1023 is 0, while 1000 & 999 is
    // 992.
    const bool fits = n >= 64 && n <= 8192 && (n & (n - 1)) == 0;
    if (!fits) {
        std::fill(out, out + std::max(n, 0), 0.0f);
        return false;
    }
    std::vector<float> mix(static_cast<std::size_t>(n));
    outputData(mix.data(), n, channel);
    // The namespace is spelled out because the member function of the same name hides the free
    // one.
    engine::spectrum(mix.data(), static_cast<std::size_t>(n), out);
    return true;
}

}  // namespace engine
