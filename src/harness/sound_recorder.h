#pragma once
// Writes down what the game plays, as the listener hears it (every playing source, through its
// volume, mute and mixer group), frame by frame, so a check can listen to what the cat said.
// Headless runs have no sound card; this is their ears.
#include <string>

#include "engine/synth/audio_clip.h"

namespace engine {
class Engine;
}

namespace harness {

class SoundRecorder {
public:
    void start(const std::string& path, int sampleRate);
    // Appends the output of a frame of realDt seconds; nothing when not recording.
    void frame(const engine::Engine& e, double realDt);
    // Writes the file; false (with the reason) when it cannot. Not recording: true.
    bool stop(std::string* error);
    bool recording() const { return !path_.empty(); }
    const engine::AudioClip& clip() const { return clip_; }

private:
    std::string path_;
    engine::AudioClip clip_;
    double owed_ = 0;  // fractional samples carried to the next frame
};

}  // namespace harness
