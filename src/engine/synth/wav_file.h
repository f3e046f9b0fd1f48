#pragma once

#include "engine/synth/audio_clip.h"

#include <string>

namespace engine {

// Writes 16-bit PCM. Samples beyond -1..1 are clipped. False when the file cannot be written.
bool writeWav(const std::string& path, const AudioClip& clip);

// Reads PCM of 8, 16, 24 or 32 bits and 32- or 64-bit float, plain or extensible headers.
// The clip is named after the file's stem. Throws SoundError naming the file and the fault.
AudioClip readWav(const std::string& path);

}  // namespace engine
