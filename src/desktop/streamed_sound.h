#pragma once
// Long clips (songs) played through OpenAL a little at a time: a few short buffers queued on a
// source and refilled once a frame. Starting a song then converts a fraction of a second of it,
// not the whole song on the frame it starts, and no second copy of it is kept for the device.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/synth/audio_clip.h"

namespace desktop {

// Float samples to 16-bit ones, rounded half away from zero as lround would, in a loop the
// compiler can run several samples at a time.
void toPcm16(const float* in, int16_t* out, std::size_t n);

// Where the next samples of a playing clip come from: frames from a start, round again when
// looping.
class ClipReader {
public:
    ClipReader() = default;
    ClipReader(std::shared_ptr<const engine::AudioClip> clip, std::size_t startFrame, bool loop);
    // Up to `maxFrames` frames (of every channel) into `out`; how many were written, 0 at the end.
    std::size_t read(int16_t* out, std::size_t maxFrames);
    void setLoop(bool loop) { loop_ = loop; }
    bool ended() const;

private:
    std::shared_ptr<const engine::AudioClip> clip_;
    std::size_t frame_ = 0;
    bool loop_ = false;
};

class StreamedSound {
public:
    // Frames a queued buffer holds, and how many buffers are queued: about a second ahead at
    // 44.1 kHz, so a slow frame never lets the song run dry.
    static constexpr std::size_t kChunkFrames = 8192;
    static constexpr int kBuffers = 6;

    // Needs the audio device open (an SFML sound or buffer alive).
    StreamedSound();
    ~StreamedSound();
    StreamedSound(const StreamedSound&) = delete;
    StreamedSound& operator=(const StreamedSound&) = delete;

    // True for the clips this plays: mono or stereo.
    static bool suits(const engine::AudioClip& clip) { return clip.channels == 1 || clip.channels == 2; }

    void play(std::shared_ptr<const engine::AudioClip> clip, double offsetSeconds, bool loop);
    void stop();
    // Tops the queue up; once a frame.
    void pump();
    // As sf::Sound takes them: volume 0..100, pitch as speed.
    void setVolume(float volume);
    void setPitch(float pitch);
    void setLoop(bool loop) { reader_.setLoop(loop); }
    // Still sounding, or with samples left to queue.
    bool playing() const;
    // Frames handed to the device since play(), loops included.
    std::size_t framesQueued() const { return framesQueued_; }

private:
    bool fill(unsigned buffer);
    void refill();

    unsigned source_ = 0;
    unsigned buffers_[kBuffers] = {};
    std::vector<unsigned> free_;
    std::vector<int16_t> pcm_;
    std::shared_ptr<const engine::AudioClip> clip_;
    ClipReader reader_;
    std::size_t framesQueued_ = 0;
    int queued_ = 0;
};

}  // namespace desktop
