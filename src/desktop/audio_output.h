#pragma once
// Plays what the engine's audio model says through the sound card (SFML/OpenAL): one real
// sound per playing source, restarted when the source restarts, following its volume, pitch
// and loop. Without a sound device the game runs silently after one warning line.
#include <SFML/Audio.hpp>
#include <memory>
#include <unordered_map>

#include "engine/core/audio_system.h"

namespace desktop {

class AudioOutput {
public:
    AudioOutput();
    bool available() const { return available_; }
    // Once a frame, after the engine's step.
    void sync(engine::Engine& e);
    void stopAll();

private:
    struct Voice {
        sf::Sound sound;
        uint64_t playId = 0;
        const engine::AudioClip* clip = nullptr;
        bool seen = false;
    };
    const sf::SoundBuffer* buffer(const std::shared_ptr<const engine::AudioClip>& clip);

    bool available_ = false;
    std::unordered_map<const engine::AudioSource*, std::unique_ptr<Voice>> voices_;
    struct Buffer {
        std::weak_ptr<const engine::AudioClip> clip;
        sf::SoundBuffer buffer;
    };
    std::unordered_map<const engine::AudioClip*, Buffer> buffers_;
};

// The default microphone through SFML's recorder, captured on its own thread.
std::unique_ptr<engine::MicrophoneBackend> makeSystemMicrophone();

}  // namespace desktop
