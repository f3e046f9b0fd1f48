/*
 * Moves samples from a capture backend into a fixed-length clip shared with the caller. start()
 * ends the old capture, opens the device and allocates the clip; from then on pull(), run by
 * framePassed() and by the queries, drains the backend and advances write_. finish() is the one
 * place that closes the backend, and it leaves clip_ and captured_ as they were.
 */
#include "engine/core/audio_microphone.h"

#include "engine/core/log.h"

namespace engine {

Microphone::Microphone(Log& log) : log_(log), backend_(std::make_unique<SilentMicrophone>()) {}

Microphone::~Microphone() { finish(); }

MicrophoneBackend& Microphone::setBackend(std::unique_ptr<MicrophoneBackend> backend) {
    // The old backend has to be closed while it is still held; a null argument then installs the
    // silent one.
    finish();
    backend_ = backend ? std::move(backend) : std::make_unique<SilentMicrophone>();
    return *backend_;
}

std::vector<std::string> Microphone::devices() const {
    std::vector<std::string> names;
    for (auto& d : backend_->devices()) names.push_back(d.name);
    return names;
}

bool Microphone::getDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency) const {
    minFrequency = maxFrequency = 0;
    const std::string name = resolve(device);
    for (auto& d : backend_->devices())
        if (d.name == name) {
            minFrequency = d.minFrequency;
            maxFrequency = d.maxFrequency;
            return true;
        }
    return false;
}

// An empty result means there are no devices or none has this name.
std::string Microphone::resolve(const std::string& device) const {
    auto all = backend_->devices();
    if (device.empty()) return all.empty() ? std::string() : all.front().name;
    for (auto& d : all)
        if (d.name == device) return d.name;
    return {};
}

// An empty name matches whichever device is recording, not just the first one.
bool Microphone::matches(const std::string& device) const {
    return recording_ && (device.empty() || device == device_);
}

std::shared_ptr<AudioClip> Microphone::start(const std::string& device, bool loop, int lengthSeconds, int frequency) {
    // Runs before the checks, so a refused start has still ended the capture that was running.
    finish();
    const std::string name = resolve(device);
    auto refuse = [&](const std::string& why) {
        log_.write("microphone: cannot start \"" + device + "\": " + why);
        return std::shared_ptr<AudioClip>();
    };
    if (name.empty()) return refuse(backend_->devices().empty() ? "there is no microphone" : "no such device");
    if (lengthSeconds <= 0 || frequency <= 0)
        return refuse("length " + std::to_string(lengthSeconds) + " s at " + std::to_string(frequency) + " Hz");
    if (!backend_->open(name, frequency))
        return refuse("the device did not open at " + std::to_string(frequency) + " Hz");
    clip_ = std::make_shared<AudioClip>();
    clip_->name = "Microphone: " + name;
    clip_->sampleRate = frequency;
    clip_->channels = 1;
    clip_->samples.assign(static_cast<std::size_t>(lengthSeconds) * frequency, 0.0f);
    device_ = name;
    loop_ = loop;
    write_ = 0;
    captured_ = 0;
    recording_ = true;
    return clip_;
}

void Microphone::finish() {
    if (!recording_) return;
    recording_ = false;
    backend_->close();
}

void Microphone::end(const std::string& device) {
    if (matches(device)) finish();
}

bool Microphone::isRecording(const std::string& device) {
    // Drain first: waiting samples may fill a clip that does not loop, which ends the capture and
    // changes the answer.
    pull();
    return matches(device);
}

int Microphone::getPosition(const std::string& device) {
    pull();
    return matches(device) ? write_ : 0;
}

void Microphone::framePassed(double realSeconds) {
    backend_->framePassed(realSeconds);
    pull();
}

// Keeps write_ inside the clip between calls. With 4 frames, write_ at 3 and two samples waiting,
// the first goes to slot 3; looping puts the second in slot 0, while a plain capture closes and
// drops it.
void Microphone::pull() {
    if (!recording_) return;
    incoming_.clear();
    backend_->read(incoming_);
    const int frames = clip_->frames();
    for (float s : incoming_) {
        clip_->samples[static_cast<std::size_t>(write_)] = s;
        ++captured_;
        if (++write_ < frames) continue;
        if (loop_) {
            write_ = 0;
        } else {
            finish();  // full: the rest is not kept
            write_ = 0;
            return;
        }
    }
}

}  // namespace engine
