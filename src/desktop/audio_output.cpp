/*
 * Mirrors the engine's audio sources onto SFML sounds and captures the microphone. On each sync()
 * a playing source gets a voice, which is started again when the source's play id or clip changes
 * or when it has fallen silent; voices whose source no longer plays are then dropped. Short clips
 * are converted to 16-bit once and shared through a cache, long ones go through StreamedSound. The
 * microphone side is separate: SFML's capture thread fills a queue under a lock and read() empties
 * it.
 */
#include "desktop/audio_output.h"

#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

namespace desktop {

namespace {
// Asks OpenAL directly by opening the default device and closing it again, so that no SFML sound
// object is made by the constructor when there is none.
bool soundDeviceAvailable() {
    ALCdevice* dev = alcOpenDevice(nullptr);
    if (!dev) return false;
    alcCloseDevice(dev);
    return true;
}
}  // namespace

AudioOutput::AudioOutput() : available_(soundDeviceAvailable()) {
    if (!available_) std::fprintf(stderr, "maca: no sound device found; the game plays silently\n");
    else device_ = std::make_unique<sf::SoundBuffer>();
}

// The cache is keyed by address, and a new clip may be given the address of a freed one. The weak
// pointer tells them apart: once expired, the entry is filled again from the new clip. The
// returned pointer survives later insertions, as unordered_map doesn't move its elements.
const sf::SoundBuffer* AudioOutput::buffer(const std::shared_ptr<const engine::AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end() && !it->second.clip.expired()) return &it->second.buffer;
    Buffer& b = buffers_[clip.get()];
    b.clip = clip;
    // Short clips only (longer ones are streamed), converted on the frame that starts them.
    std::vector<sf::Int16> pcm(clip->samples.size());
    toPcm16(clip->samples.data(), pcm.data(), pcm.size());
    if (pcm.empty()) pcm.push_back(0);
    // The division and multiplication round the count down to whole frames: 7 samples in 2
    // channels become 6.
    b.buffer.loadFromSamples(pcm.data(),
                             pcm.size() / static_cast<std::size_t>(std::max(1, clip->channels)) *
                                 static_cast<std::size_t>(std::max(1, clip->channels)),
                             static_cast<unsigned>(std::max(1, clip->channels)),
                             static_cast<unsigned>(std::max(1, clip->sampleRate)));
    return &b.buffer;
}

void AudioOutput::sync(engine::Engine& e) {
    if (!available_) return;
    auto* audio = e.system<engine::AudioSystem>();
    if (!audio) return;
    // Marks every voice as unseen; the loop below marks those still playing, and the rest are
    // removed after it.
    for (auto& [src, v] : voices_) v->seen = false;
    for (engine::AudioSource* src : audio->sources()) {
        if (!src->isPlaying() || !src->clip()) continue;
        auto& v = voices_[src];
        if (!v) v = std::make_unique<Voice>();
        v->seen = true;
        const engine::AudioClip& clip = *src->clip();
        const bool streamed = clip.samples.size() > kStreamFromSamples && StreamedSound::suits(clip);
        const bool sounding = v->stream ? v->stream->playing() : v->sound.getStatus() == sf::Sound::Playing;
        // A new voice has a null clip, so it always counts as a restart. That also covers voices
        // made again after stopAll().
        const bool restart = v->playId != src->playId() || v->clip != &clip || !sounding;
        // SFML's volume runs from 0 to 100, so an effective volume of 0.5 becomes 50.
        const float volume = std::clamp(audio->effectiveVolume(*src), 0.0f, 1.0f) * 100.0f;
        const float pitch = std::max(0.01f, src->pitch);
        if (restart && streamed) {
            v->sound.stop();
            if (!v->stream) v->stream = std::make_unique<StreamedSound>();
        } else if (restart) {
            // Whether stream is set chooses the branch below, so it must go when a voice moves
            // from a long clip to a short one.
            v->stream.reset();
        }
        if (v->stream) {
            v->stream->setVolume(volume);
            v->stream->setPitch(pitch);
            if (restart) v->stream->play(src->clip(), src->time(), src->loop);
            v->stream->setLoop(src->loop);
            v->stream->pump();
        } else {
            if (restart) {
                v->sound.setBuffer(*buffer(src->clip()));
                v->sound.setPlayingOffset(sf::seconds(static_cast<float>(src->time())));
                v->sound.play();
            }
            v->sound.setVolume(volume);
            v->sound.setPitch(pitch);
            v->sound.setLoop(src->loop);
        }
        if (restart) {
            v->clip = &clip;
            v->playId = src->playId();
        }
    }
    // Sources that stopped, went inactive or were destroyed fall silent.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!it->second->seen) {
            it->second->sound.stop();
            if (it->second->stream) it->second->stream->stop();
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    // Buffers of clips nobody holds any more go too.
    std::erase_if(buffers_, [](const auto& kv) { return kv.second.clip.expired(); });
}

void AudioOutput::stopAll() {
    for (auto& [src, v] : voices_) {
        v->sound.stop();
        if (v->stream) v->stream->stop();
    }
    voices_.clear();
}

// ---- microphone ---------------------------------------------------------------------

namespace {

class Recorder : public sf::SoundRecorder {
public:
    std::mutex lock;
    std::vector<float> queue;

protected:
    // Called on SFML's capture thread, hence the lock shared with read(). Dividing by 32768 maps
    // -32768 to -1 and 16384 to 0.5. Returning true keeps the capture going.
    bool onProcessSamples(const sf::Int16* samples, std::size_t count) override {
        std::lock_guard<std::mutex> g(lock);
        for (std::size_t i = 0; i < count; ++i) queue.push_back(static_cast<float>(samples[i]) / 32768.0f);
        return true;
    }
};

class SystemMicrophone : public engine::MicrophoneBackend {
public:
    std::vector<engine::MicrophoneDevice> devices() const override {
        std::vector<engine::MicrophoneDevice> out;
        if (!sf::SoundRecorder::isAvailable()) return out;
        for (auto& n : sf::SoundRecorder::getAvailableDevices()) out.push_back({n, 8000, 48000});
        return out;
    }
    // Closes any earlier recording first, so samples not yet read from it are lost. An empty name
    // leaves SFML's default device in place. After a failed start recorder_ is null again, and
    // read() then adds nothing.
    bool open(const std::string& device, int sampleRate) override {
        close();
        if (!sf::SoundRecorder::isAvailable()) return false;
        recorder_ = std::make_unique<Recorder>();
        if (!device.empty()) recorder_->setDevice(device);
        if (!recorder_->start(static_cast<unsigned>(sampleRate))) {
            recorder_.reset();
            return false;
        }
        return true;
    }
    // Appends to out without clearing it, then empties the queue so that each sample is handed
    // over once.
    void read(std::vector<float>& out) override {
        if (!recorder_) return;
        std::lock_guard<std::mutex> g(recorder_->lock);
        out.insert(out.end(), recorder_->queue.begin(), recorder_->queue.end());
        recorder_->queue.clear();
    }
    void close() override {
        // The capture thread calls into the Recorder, so it must be stopped before the object is
        // destroyed.
        if (recorder_) recorder_->stop();
        recorder_.reset();
    }
    ~SystemMicrophone() override { close(); }

private:
    std::unique_ptr<Recorder> recorder_;
};

}  // namespace

std::unique_ptr<engine::MicrophoneBackend> makeSystemMicrophone() { return std::make_unique<SystemMicrophone>(); }

}  // namespace desktop
