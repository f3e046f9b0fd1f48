#pragma once
// The mixer: named groups, each with a volume in decibels, and parameters exposed by name
// that set a group's volume (as scripts set "PricanjeVolume" to -80 to hide a live channel).
// A source joins a group by name; a group nobody has set plays at 0 dB.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer {
public:
    // At or below this a group is silent rather than merely quiet.
    static constexpr float kSilentDb = -80.0f;
    // 10^(dB/20); 0 at or below kSilentDb.
    static float decibelsToGain(float dB);

    // Binds a parameter name to a group's volume. Exposing again keeps the group's volume.
    void expose(const std::string& parameter, const std::string& group);
    // False when no such parameter is exposed.
    bool setFloat(std::string_view parameter, float dB);
    bool getFloat(std::string_view parameter, float& dB) const;

    void setGroupVolume(const std::string& group, float dB) { groupDb_[group] = dB; }
    float groupVolume(std::string_view group) const;  // dB
    float groupGain(std::string_view group) const { return decibelsToGain(groupVolume(group)); }
    std::vector<std::string> groups() const;
    void clear();

private:
    std::map<std::string, float, std::less<>> groupDb_;
    std::map<std::string, std::string, std::less<>> exposed_;  // parameter -> group
};

}  // namespace engine
