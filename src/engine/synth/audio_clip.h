#pragma once

#include <string>
#include <vector>

namespace engine {

// Every sound the engine plays, whatever it came from: a rendered recipe, a WAV or OGG file,
// or microphone samples. Kept as plain data so the audio model and the desktop output can share it.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;  // interleaved, -1..1

    int frames() const { return channels > 0 ? static_cast<int>(samples.size() / channels) : 0; }
    double length() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

}  // namespace engine
