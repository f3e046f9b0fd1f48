#pragma once
// Where microphone samples come from: a real device (the desktop's), a scripted feed in tests,
// or nothing at all. The engine's Microphone drives a backend from its own thread only:
// open, then read once a frame (and whenever a script asks for the position), then close.
//
// A backend that captures on a thread of its own keeps a mutex-guarded queue: its capture
// callback appends, read() swaps the queue out under the lock. Nothing else is shared.
#include <string>
#include <vector>

namespace engine {

struct MicrophoneDevice {
    std::string name;
    // The sample rates the device takes; both 0 when it takes any rate.
    int minFrequency = 0;
    int maxFrequency = 0;
};

class MicrophoneBackend {
public:
    virtual ~MicrophoneBackend() = default;
    virtual std::vector<MicrophoneDevice> devices() const = 0;
    // Starts capturing mono samples at this rate; false when the device cannot.
    virtual bool open(const std::string& device, int sampleRate) = 0;
    // Appends the samples that arrived since the last read.
    virtual void read(std::vector<float>& out) = 0;
    virtual void close() = 0;
    // A frame of this much real time has passed. Devices that simulate capture deliver by it;
    // real ones have their own clock and ignore it.
    virtual void framePassed(double /*realSeconds*/) {}
};

// No devices: a machine without a microphone, and the default until one is installed.
class SilentMicrophone : public MicrophoneBackend {
public:
    std::vector<MicrophoneDevice> devices() const override { return {}; }
    bool open(const std::string&, int) override { return false; }
    void read(std::vector<float>&) override {}
    void close() override {}
};

}  // namespace engine
