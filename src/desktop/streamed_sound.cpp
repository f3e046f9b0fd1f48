/*
 * Plays an audio clip through OpenAL from a small set of reused buffers instead of uploading it
 * whole. ClipReader walks the clip and converts its float samples to 16-bit, wrapping at the end
 * when looping, and StreamedSound queues those chunks on one source. After play() has filled the
 * queue, pump() has to be called regularly to take back finished buffers and refill them, or the
 * source runs dry.
 */
#include "desktop/streamed_sound.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

namespace desktop {

// Rounds to nearest, away from zero on halves: 0.5 scales to 16383.5 and becomes 16384. Clamping
// first keeps the cast within int16_t.
void toPcm16(const float* in, int16_t* out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const float v = std::clamp(in[i], -1.0f, 1.0f) * 32767.0f;
        out[i] = static_cast<int16_t>(v + (v >= 0 ? 0.5f : -0.5f));
    }
}

ClipReader::ClipReader(std::shared_ptr<const engine::AudioClip> clip, std::size_t startFrame, bool loop)
    : clip_(std::move(clip)), loop_(loop) {
    const std::size_t frames = clip_ ? static_cast<std::size_t>(std::max(0, clip_->frames())) : 0;
    frame_ = std::min(startFrame, frames);
}

bool ClipReader::ended() const {
    if (!clip_ || clip_->frames() <= 0) return true;
    return !loop_ && frame_ >= static_cast<std::size_t>(clip_->frames());
}

// Returns fewer than maxFrames only when there is nothing to read or a non-looping clip runs out.
// A looping 100-frame clip at frame 90, asked for 30, copies 10 frames, wraps, copies 20 and stops
// at frame 20. The output must hold maxFrames times the channel count.
std::size_t ClipReader::read(int16_t* out, std::size_t maxFrames) {
    if (!clip_ || clip_->frames() <= 0) return 0;
    const std::size_t frames = static_cast<std::size_t>(clip_->frames());
    const std::size_t ch = static_cast<std::size_t>(clip_->channels);
    std::size_t written = 0;
    while (written < maxFrames) {
        if (frame_ >= frames) {
            if (!loop_) break;
            frame_ = 0;
        }
        const std::size_t n = std::min(maxFrames - written, frames - frame_);
        toPcm16(clip_->samples.data() + frame_ * ch, out + written * ch, n * ch);
        frame_ += n;
        written += n;
    }
    return written;
}

StreamedSound::StreamedSound() {
    alGenSources(1, &source_);
    alGenBuffers(kBuffers, buffers_);
    free_.assign(buffers_, buffers_ + kBuffers);
}

StreamedSound::~StreamedSound() {
    stop();
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBuffers, buffers_);
}

bool StreamedSound::fill(unsigned buffer) {
    const std::size_t ch = static_cast<std::size_t>(clip_->channels);
    pcm_.resize(kChunkFrames * ch);
    const std::size_t n = reader_.read(pcm_.data(), kChunkFrames);
    if (n == 0) return false;
    // OpenAL copies the samples during this call, so pcm_ can be reused for the next buffer.
    alBufferData(buffer, ch == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm_.data(),
                 static_cast<ALsizei>(n * ch * sizeof(int16_t)), static_cast<ALsizei>(clip_->sampleRate));
    framesQueued_ += n;
    return true;
}

void StreamedSound::play(std::shared_ptr<const engine::AudioClip> clip, double offsetSeconds, bool loop) {
    stop();
    clip_ = std::move(clip);
    if (!clip_ || !suits(*clip_)) return;
    const std::size_t frames = static_cast<std::size_t>(std::max(0, clip_->frames()));
    const std::size_t start = static_cast<std::size_t>(std::max(0.0, offsetSeconds) * std::max(1, clip_->sampleRate));
    if (start >= frames) return;  // nothing left to hear
    // The queue starts a little before the offset, which the source then skips to, as it would
    // in a whole buffer: the device fades a sound in that starts part way (no click) and its
    // resampler sees the samples before the start.
    std::size_t back = start % kChunkFrames;
    // A start exactly on a chunk boundary would leave no lead-in, so a whole chunk is taken
    // instead. Starting at 2.5 chunks backs up half a chunk; starting at 2 backs up one.
    if (back == 0 && start > 0) back = std::min(start, kChunkFrames);
    reader_ = ClipReader(clip_, start - back, loop);
    framesQueued_ = 0;
    refill();
    // Set once the buffers are queued, since the offset counts from the head of the queue, and
    // before playback so the lead-in is not heard.
    if (back > 0) alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(back));
    if (queued_ > 0) alSourcePlay(source_);
}

// Stopping has to come first, as OpenAL refuses to change AL_BUFFER on a playing source.
void StreamedSound::stop() {
    alSourceStop(source_);
    // A stopped source marks all its buffers processed: they all come back.
    alSourcei(source_, AL_BUFFER, 0);
    free_.assign(buffers_, buffers_ + kBuffers);
    queued_ = 0;
    reader_ = ClipReader();
}

void StreamedSound::refill() {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint b = 0;
        alSourceUnqueueBuffers(source_, 1, &b);
        free_.push_back(b);
        --queued_;
    }
    // A buffer leaves free_ only after it has been filled and queued, so when the reader has no
    // more frames it stays available.
    while (!free_.empty() && fill(free_.back())) {
        ALuint b = free_.back();
        alSourceQueueBuffers(source_, 1, &b);
        free_.pop_back();
        ++queued_;
    }
}

void StreamedSound::pump() {
    if (!clip_ || (reader_.ended() && queued_ == 0)) return;
    refill();
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // Run dry after a long stall: what is queued now plays on.
    if (state != AL_PLAYING && queued_ > 0) alSourcePlay(source_);
}

void StreamedSound::setVolume(float volume) { alSourcef(source_, AL_GAIN, volume * 0.01f); }

void StreamedSound::setPitch(float pitch) { alSourcef(source_, AL_PITCH, pitch); }

// Unread frames count as playing even if the source has briefly run dry; after the last read, the
// source's state covers the queued tail.
bool StreamedSound::playing() const {
    if (!clip_) return false;
    if (!reader_.ended()) return true;
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace desktop
