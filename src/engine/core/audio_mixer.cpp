/*
 * Maps exposed parameter names to groups and groups to decibel volumes; setFloat() and getFloat()
 * go through exposed_ to groupDb_, so several parameters may share one group's volume.
 */
#include "engine/core/audio_mixer.h"

#include <cmath>

namespace engine {

// -20 dB gives 0.1; the cut-off turns -80 dB, which the formula would make 0.0001, into exact
// zero.
float AudioMixer::decibelsToGain(float dB) {
    if (dB <= kSilentDb) return 0.0f;
    return std::pow(10.0f, dB / 20.0f);
}

void AudioMixer::expose(const std::string& parameter, const std::string& group) {
    exposed_[parameter] = group;
    groupDb_.try_emplace(group, 0.0f);
}

bool AudioMixer::setFloat(std::string_view parameter, float dB) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    groupDb_[it->second] = dB;
    return true;
}

bool AudioMixer::getFloat(std::string_view parameter, float& dB) const {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    dB = groupVolume(it->second);
    return true;
}

// Looks up without inserting, so asking about an unknown group does not add it to groups().
float AudioMixer::groupVolume(std::string_view group) const {
    auto it = groupDb_.find(group);
    return it == groupDb_.end() ? 0.0f : it->second;
}

std::vector<std::string> AudioMixer::groups() const {
    std::vector<std::string> out;
    for (auto& [name, dB] : groupDb_) out.push_back(name);
    return out;
}

void AudioMixer::clear() {
    groupDb_.clear();
    exposed_.clear();
}

}  // namespace engine
