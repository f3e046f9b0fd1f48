#pragma once
// Microphone capture the way game scripts know it: list the devices, start capturing from one
// into a clip of a fixed length (a ring when looping), ask how far capture has got, end it.
// Samples come from the installed MicrophoneBackend; by default a SilentMicrophone (no devices).
//
// The captured clip is written in place while it records, so a source can play it live (the
// talking cat listens through a muted source and reads its output). An empty device name means
// the first device.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/audio_microphone_backend.h"
#include "engine/synth/audio_clip.h"

namespace engine {

class Log;

class Microphone {
public:
    explicit Microphone(Log& log);
    ~Microphone();
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;

    // Ends any capture in progress on the old backend.
    MicrophoneBackend& setBackend(std::unique_ptr<MicrophoneBackend> backend);
    MicrophoneBackend& backend() { return *backend_; }

    std::vector<std::string> devices() const;
    // False for an unknown device.
    bool getDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency) const;

    // A clip of lengthSeconds * frequency mono frames (silence until captured). When loop is
    // set, capture wraps round and overwrites the oldest samples; otherwise it stops when the
    // clip is full. Ends a capture already running. Null, with one log line, when it cannot.
    std::shared_ptr<AudioClip> start(const std::string& device, bool loop, int lengthSeconds, int frequency);
    void end(const std::string& device);
    bool isRecording(const std::string& device);
    // Frames written so far, modulo the clip length; 0 when not recording.
    int getPosition(const std::string& device);

    // For a front end that copies clips to a device: the clip capture writes into (null when
    // idle) and a count of every frame captured since start(), so it can tell a copy is stale.
    const AudioClip* recordingClip() const { return recording_ ? clip_.get() : nullptr; }
    uint64_t framesCaptured() const { return captured_; }

    // Called once a frame by the audio system: the backend's clock moves, arrived samples land.
    void framePassed(double realSeconds);

private:
    bool matches(const std::string& device) const;
    std::string resolve(const std::string& device) const;
    void pull();
    void finish();

    Log& log_;
    std::unique_ptr<MicrophoneBackend> backend_;
    std::shared_ptr<AudioClip> clip_;
    std::string device_;
    bool recording_ = false;
    bool loop_ = false;
    int write_ = 0;  // next frame to fill
    uint64_t captured_ = 0;
    std::vector<float> incoming_;
};

}  // namespace engine
