/*
 * Gathers the audio system's mono output into one growing clip and writes it as a WAV file at the
 * end. The path doubles as the recording flag: start sets it, frame does nothing while it is
 * empty, and stop empties it. The clip itself stays readable until the next start.
 */
#include "harness/sound_recorder.h"

#include <cmath>

#include "engine/core/audio_system.h"
#include "engine/core/engine.h"
#include "engine/synth/wav_file.h"

namespace harness {

void SoundRecorder::start(const std::string& path, int sampleRate) {
    path_ = path;
    clip_ = {};
    clip_.name = path;
    clip_.sampleRate = sampleRate;
    clip_.channels = 1;
    owed_ = 0;
}

void SoundRecorder::frame(const engine::Engine& e, double realDt) {
    if (path_.empty()) return;
    auto* audio = e.system<engine::AudioSystem>();
    // At 22050 Hz a 0.25 s frame owes 5512.5 samples: 5512 now, then 5513 with the carried half.
    owed_ += realDt * clip_.sampleRate;
    const int n = static_cast<int>(std::floor(owed_));
    owed_ -= n;
    if (n <= 0) return;
    const std::size_t at = clip_.samples.size();
    clip_.samples.resize(at + static_cast<std::size_t>(n), 0.0f);
    // Without a matching audio system the zeros stay, so the clip keeps its length as silence.
    if (audio && audio->outputRate() == clip_.sampleRate) audio->outputData(clip_.samples.data() + at, n, 0);
}

bool SoundRecorder::stop(std::string* error) {
    if (path_.empty()) return true;
    // The path is emptied before the write, so a failed write ends the recording too.
    const std::string path = std::move(path_);
    path_.clear();
    if (engine::writeWav(path, clip_)) return true;
    if (error) *error = "cannot write " + path;
    return false;
}

}  // namespace harness
