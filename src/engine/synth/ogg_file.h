#pragma once

#include "engine/synth/audio_clip.h"

#include <string>

namespace engine {

// Decodes an Ogg Vorbis file. The clip is named after the file's stem.
// Throws SoundError naming the file and the fault.
AudioClip readOgg(const std::string& path);

}  // namespace engine
