#pragma once

#include "engine/synth/audio_clip.h"

#include <string>

namespace engine {

// Loads a clip by the file's extension: .json is a recipe rendered now, .wav and .ogg are decoded.
// The clip is named after the file's stem. Throws SoundError naming the file and the fault.
AudioClip loadSound(const std::string& path);

}  // namespace engine
