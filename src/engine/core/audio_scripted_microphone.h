#pragma once
// A microphone for tests and scripts: one device that "hears" the samples queued into it
// (a WAV file through readWav, or generated samples), delivered at real-time speed as frames
// pass (realDt * rate samples a frame), then silence. Queued sound is only heard while the
// device is open, so a script can queue a voice before the game starts listening.
#include <deque>
#include <vector>

#include "engine/core/audio_microphone_backend.h"
#include "engine/synth/audio_clip.h"

namespace engine {

class ScriptedMicrophone : public MicrophoneBackend {
public:
    static constexpr const char* kDeviceName = "Scripted microphone";

    // The rates the device reports; both 0 (any rate) unless set.
    void setCaps(int minFrequency, int maxFrequency);
    // Channels are mixed to mono; the samples are resampled to the rate the device opens at.
    void queue(const AudioClip& clip);
    void queue(std::vector<float> mono, int sampleRate);
    double queuedSeconds() const;
    bool isOpen() const { return open_; }
    int openRate() const { return rate_; }

    std::vector<MicrophoneDevice> devices() const override;
    bool open(const std::string& device, int sampleRate) override;
    void read(std::vector<float>& out) override;
    void close() override;
    void framePassed(double realSeconds) override;

private:
    struct Segment {
        std::vector<float> samples;
        int rate = 0;
        double cursor = 0;  // in the segment's own samples
    };
    float next();

    std::deque<Segment> queue_;
    int minFrequency_ = 0, maxFrequency_ = 0;
    bool open_ = false;
    int rate_ = 0;
    double due_ = 0;  // samples owed to the reader, fractions carried over
};

}  // namespace engine
