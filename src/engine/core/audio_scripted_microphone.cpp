/*
 * Plays queued segments as if a device were capturing them. framePassed() turns elapsed time into
 * a debt of samples in due_, and read() pays the whole part of it through next(), which walks the
 * segments and converts their rate. Closing or reopening clears the debt but keeps the queue, so
 * unheard sound waits for the next open().
 */
#include "engine/core/audio_scripted_microphone.h"

#include <cmath>

namespace engine {

void ScriptedMicrophone::setCaps(int minFrequency, int maxFrequency) {
    minFrequency_ = minFrequency;
    maxFrequency_ = maxFrequency;
}

void ScriptedMicrophone::queue(const AudioClip& clip) {
    const int ch = clip.channels > 0 ? clip.channels : 1;
    std::vector<float> mono(static_cast<std::size_t>(clip.frames()));
    for (std::size_t f = 0; f < mono.size(); ++f) {
        float sum = 0;
        for (int c = 0; c < ch; ++c) sum += clip.samples[f * ch + c];
        mono[f] = sum / ch;
    }
    queue(std::move(mono), clip.sampleRate);
}

void ScriptedMicrophone::queue(std::vector<float> mono, int sampleRate) {
    if (mono.empty() || sampleRate <= 0) return;
    queue_.push_back({std::move(mono), sampleRate, 0});
}

double ScriptedMicrophone::queuedSeconds() const {
    double s = 0;
    for (auto& seg : queue_) s += (seg.samples.size() - seg.cursor) / seg.rate;
    return s;
}

std::vector<MicrophoneDevice> ScriptedMicrophone::devices() const {
    return {{kDeviceName, minFrequency_, maxFrequency_}};
}

bool ScriptedMicrophone::open(const std::string& device, int sampleRate) {
    if (device != kDeviceName || sampleRate <= 0) return false;
    open_ = true;
    rate_ = sampleRate;
    due_ = 0;
    return true;
}

void ScriptedMicrophone::close() {
    open_ = false;
    due_ = 0;
}

void ScriptedMicrophone::framePassed(double realSeconds) {
    if (open_ && realSeconds > 0) due_ += realSeconds * rate_;
}

// Makes one output sample by linear interpolation. A 22050 Hz segment read at 44100 Hz moves the
// cursor by 0.5, so samples 0.2 and 0.4 come out as 0.2, 0.3, 0.4; the last sample has no
// neighbour and is held.
float ScriptedMicrophone::next() {
    while (!queue_.empty()) {
        Segment& s = queue_.front();
        const std::size_t i = static_cast<std::size_t>(s.cursor);
        if (i >= s.samples.size()) {
            queue_.pop_front();
            continue;
        }
        const float t = static_cast<float>(s.cursor - std::floor(s.cursor));
        const float a = s.samples[i];
        const float b = i + 1 < s.samples.size() ? s.samples[i + 1] : a;
        s.cursor += static_cast<double>(s.rate) / rate_;
        return a + (b - a) * t;
    }
    return 0.0f;  // the file has ended: the room is quiet
}

void ScriptedMicrophone::read(std::vector<float>& out) {
    if (!open_) return;
    const double whole = std::floor(due_ + 1e-6);  // 1/60 s at 44100 Hz is 735 samples, not 734.99
    // The fraction stays for later frames: at 16000 Hz and 60 frames a second, three reads give
    // 266, 267 and 267 samples.
    due_ -= whole;
    for (long k = 0; k < static_cast<long>(whole); ++k) out.push_back(next());
}

}  // namespace engine
