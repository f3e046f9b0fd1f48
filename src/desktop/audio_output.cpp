#include "desktop/audio_output.h"

#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

namespace desktop {

namespace {
bool soundDeviceAvailable() {
    ALCdevice* dev = alcOpenDevice(nullptr);
    if (!dev) return false;
    alcCloseDevice(dev);
    return true;
}
}  // namespace

AudioOutput::AudioOutput() : available_(soundDeviceAvailable()) {
    if (!available_) std::fprintf(stderr, "maca: no sound device found; the game plays silently\n");
}

const sf::SoundBuffer* AudioOutput::buffer(const std::shared_ptr<const engine::AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end() && !it->second.clip.expired()) return &it->second.buffer;
    Buffer& b = buffers_[clip.get()];
    b.clip = clip;
    // A song is a few million samples, converted on the frame that starts it: rounded half away
    // from zero as lround would, in a loop the compiler can run several samples at a time.
    std::vector<sf::Int16> pcm(clip->samples.size());
    const float* in = clip->samples.data();
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        const float v = std::clamp(in[i], -1.0f, 1.0f) * 32767.0f;
        pcm[i] = static_cast<sf::Int16>(v + (v >= 0 ? 0.5f : -0.5f));
    }
    if (pcm.empty()) pcm.push_back(0);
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
    for (auto& [src, v] : voices_) v->seen = false;
    for (engine::AudioSource* src : audio->sources()) {
        if (!src->isPlaying() || !src->clip()) continue;
        auto& v = voices_[src];
        if (!v) v = std::make_unique<Voice>();
        v->seen = true;
        const bool restart = v->playId != src->playId() || v->clip != src->clip().get() ||
            v->sound.getStatus() != sf::Sound::Playing;
        if (restart) {
            const sf::SoundBuffer* b = buffer(src->clip());
            v->sound.setBuffer(*b);
            v->clip = src->clip().get();
            v->playId = src->playId();
            v->sound.setPlayingOffset(sf::seconds(static_cast<float>(src->time())));
            v->sound.play();
        }
        v->sound.setVolume(std::clamp(audio->effectiveVolume(*src), 0.0f, 1.0f) * 100.0f);
        v->sound.setPitch(std::max(0.01f, src->pitch));
        v->sound.setLoop(src->loop);
    }
    // Sources that stopped, went inactive or were destroyed fall silent.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!it->second->seen) {
            it->second->sound.stop();
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    // Buffers of clips nobody holds any more go too.
    std::erase_if(buffers_, [](const auto& kv) { return kv.second.clip.expired(); });
}

void AudioOutput::stopAll() {
    for (auto& [src, v] : voices_) v->sound.stop();
    voices_.clear();
}

// ---- microphone ---------------------------------------------------------------------

namespace {

class Recorder : public sf::SoundRecorder {
public:
    std::mutex lock;
    std::vector<float> queue;

protected:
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
    void read(std::vector<float>& out) override {
        if (!recorder_) return;
        std::lock_guard<std::mutex> g(recorder_->lock);
        out.insert(out.end(), recorder_->queue.begin(), recorder_->queue.end());
        recorder_->queue.clear();
    }
    void close() override {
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
