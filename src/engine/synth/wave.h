#pragma once

#include <optional>
#include <string>

namespace engine {

// The sources a recipe layer can sound with.
enum class Wave { Sine, Triangle, Square, Saw, Noise, Pink, Brown, Crackle, Fm, Pluck };

std::optional<Wave> waveFromName(const std::string& name);
// Whether the wave has a pitch (noises do not).
bool pitched(Wave wave);

}  // namespace engine
