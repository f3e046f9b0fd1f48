#pragma once
// Plays what the engine's audio model says through the sound card (SFML/OpenAL): one real
// sound per playing source, restarted when the source restarts, following its volume, pitch
// and loop. Without a sound device the game runs silently after one warning line.
#include <SFML/Audio.hpp>
#include <memory>
#include <unordered_map>

#include "desktop/streamed_sound.h"
#include "engine/core/audio_system.h"

namespace desktop {

class AudioOutput {
public:
    // Clips of more samples than this are streamed (StreamedSound) rather than converted whole
    // when they start: about three seconds of sound, a millisecond of conversion.
    static constexpr std::size_t kStreamFromSamples = 131072;

    // Opens the device: may run on another thread than the one that plays.
    AudioOutput();
    bool available() const { return available_; }
    // Once a frame, after the engine's step.
    void sync(engine::Engine& e);
    void stopAll();

private:
    struct Voice {
        sf::Sound sound;
        std::unique_ptr<StreamedSound> stream;  // long clips instead of `sound`
        uint64_t playId = 0;
        const engine::AudioClip* clip = nullptr;
        bool seen = false;
    };
    const sf::SoundBuffer* buffer(const std::shared_ptr<const engine::AudioClip>& clip);

    bool available_ = false;
    // Holds the device open from the start (SFML opens it with the first sound and closes it
    // with the last), so that neither happens on a frame; before the voices, which need it.
    std::unique_ptr<sf::SoundBuffer> device_;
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
