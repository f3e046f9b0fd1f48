/*
 * Looks up a wave by its exact, case-sensitive name and tells noises from pitched waves; an
 * unknown name gives an empty result instead of an error.
 */
#include "engine/synth/wave.h"

#include <array>
#include <utility>

namespace engine {

std::optional<Wave> waveFromName(const std::string& name) {
    static constexpr std::array<std::pair<const char*, Wave>, 11> names = {{
        {"sine", Wave::Sine},
        {"triangle", Wave::Triangle},
        {"square", Wave::Square},
        {"saw", Wave::Saw},
        {"noise", Wave::Noise},
        {"white", Wave::Noise},
        {"pink", Wave::Pink},
        {"brown", Wave::Brown},
        {"crackle", Wave::Crackle},
        {"fm", Wave::Fm},
        {"pluck", Wave::Pluck},
    }};
    for (const auto& [text, wave] : names)
        if (name == text) return wave;
    return std::nullopt;
}

bool pitched(Wave wave) {
    // Lists the noises, so a wave added to the enum counts as pitched until named here.
    return wave != Wave::Noise && wave != Wave::Pink && wave != Wave::Brown && wave != Wave::Crackle;
}

}  // namespace engine
