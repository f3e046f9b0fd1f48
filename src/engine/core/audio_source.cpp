/*
 * Models playback as a playhead, pos_, counted in clip frames. play() places it, advance() moves
 * it and wraps or stops it at the clip's edge, and readOutput() works out past output backwards
 * from it instead of keeping a history; played_ limits how far back that may go. Changing the clip
 * stops playback first, so no position is carried from one clip to another.
 */
#include "engine/core/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/audio_system.h"
#include "engine/core/engine.h"

namespace engine {

// The playhead, play state and playId_ keep their defaults. unresolved_ is copied, so a copy made
// before the clip was looked up does its own lookup.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o), volume(o.volume), pitch(o.pitch), loop(o.loop), mute(o.mute), playOnAwake(o.playOnAwake),
      preload(o.preload), mixerGroup(o.mixerGroup), ignoreListenerVolume(o.ignoreListenerVolume),
      clipPath_(o.clipPath_), clip_(o.clip_), unresolved_(o.unresolved_) {}

void AudioSource::describe(Describe<AudioSource>& d) {
    d.custom("clip", "sound path", [](AudioSource& s, const json& j, LoadContext& ctx) {
        if (j.is_null()) {
            s.setClip(nullptr);
            return;
        }
        if (!j.is_string()) ctx.fail("expected a sound path such as \"sounds/mrrp.json\"");
        s.setClipPathFromScene(j.get<std::string>());
    });
    d.field("preload", &AudioSource::preload);
    d.field("volume", &AudioSource::volume);
    d.field("pitch", &AudioSource::pitch);
    d.field("loop", &AudioSource::loop);
    d.field("mute", &AudioSource::mute);
    d.field("playOnAwake", &AudioSource::playOnAwake);
    d.field("mixerGroup", &AudioSource::mixerGroup);
    d.field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume);
    d.op("Play", &AudioSource::play);
    d.op("Stop", &AudioSource::stop);
    d.op("Pause", &AudioSource::pause);
    d.op("UnPause", &AudioSource::unpause);
}

void AudioSource::awake() {
    if (preload) resolved();
}

void AudioSource::setClipPathFromScene(const std::string& path) {
    stop();
    clipPath_ = path;
    clip_ = nullptr;
    unresolved_ = false;
    if (path.empty()) return;
    clip_ = engine().resources().readyClip(path);
    if (clip_) return;
    // A missing sound is reported now, and unresolved_ stays false so that first use does not
    // report it again.
    if (!engine().resources().exists(path)) {
        engine().log().warn("AudioSource " + gameObject().path() + ": clip \"" + path +
                            "\" not loaded, the source stays silent (" + path + ": sound not found)");
        return;
    }
    unresolved_ = true;
}

const std::shared_ptr<const AudioClip>& AudioSource::resolved() const {
    if (unresolved_) {
        // Cleared before the lookup, so a clip that fails is tried and logged once, not on every
        // call.
        unresolved_ = false;
        std::string error;
        clip_ = engine().resources().clip(clipPath_, &error);
        if (!clip_)
            engine().log().warn("AudioSource " + gameObject().path() + ": clip \"" + clipPath_ +
                                "\" not loaded, the source stays silent (" + error + ")");
    }
    return clip_;
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::setClipPath(const std::string& path) {
    stop();
    clipPath_ = path;
    clip_ = nullptr;
    unresolved_ = false;
    if (path.empty()) return;
    std::string error;
    clip_ = engine().resources().clip(path, &error);
    if (!clip_)
        engine().log().warn("AudioSource " + gameObject().path() + ": clip \"" + path +
                            "\" not loaded, the source stays silent (" + error + ")");
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    stop();
    clip_ = std::move(clip);
    unresolved_ = false;
    clipPath_.clear();
}

void AudioSource::play() {
    if (!resolved() || clip_->frames() == 0 || !isActiveAndEnabled()) return;
    playing_ = true;
    paused_ = false;
    // Backwards play starts just inside the end: with 100 frames the playhead is a hair under 100
    // and the first index is 99.
    pos_ = pitch < 0 ? clip_->frames() - 1e-9 : 0.0;
    played_ = 0;
    ++playId_;
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    pos_ = 0;
    played_ = 0;
}

void AudioSource::pause() {
    if (playing_) paused_ = true;
}

void AudioSource::unpause() { paused_ = false; }

double AudioSource::time() const { return clip_ && clip_->sampleRate > 0 ? pos_ / clip_->sampleRate : 0.0; }

void AudioSource::setTime(double seconds) {
    if (!clip_ || clip_->frames() == 0) return;
    // The largest double below the frame count keeps pos_ inside the clip: asking for 5 s in a 1 s
    // clip at 44100 Hz gives timeSamples() 44099.
    const double last = std::nextafter(static_cast<double>(clip_->frames()), 0.0);
    pos_ = std::clamp(seconds * clip_->sampleRate, 0.0, last);
    played_ = 0;  // nothing has been sent out from the new place yet
}

// At 44100 Hz, 0.02 s at pitch 1.5 moves the playhead 1323 frames. played_ adds the distance in
// either direction and is not wrapped when the clip loops.
void AudioSource::advance(double realSeconds) {
    if (!isPlaying() || !clip_) return;
    const double frames = clip_->frames();
    const double step = realSeconds * pitch * clip_->sampleRate;
    pos_ += step;
    played_ += std::abs(step);
    if (pos_ >= 0 && pos_ < frames) return;
    if (loop) {
        pos_ = std::fmod(pos_, frames);
        // fmod keeps the sign: in a clip of 100 frames, -30 becomes 70 here.
        if (pos_ < 0) pos_ += frames;
    } else {
        stop();
    }
}

int AudioSource::outputRate() const {
    auto* audio = engine().system<AudioSystem>();
    return audio ? audio->outputRate() : AudioSystem::kDefaultOutputRate;
}

// Interpolates between two neighbouring frames; needs a clip with at least one frame and a valid
// channel. After the last frame the neighbour is the first when looping, which blends the seam,
// else the last again.
float AudioSource::sampleAt(double frame, int channel) const {
    const AudioClip& c = *clip_;
    const int frames = c.frames();
    const int i0 = std::clamp(static_cast<int>(std::floor(frame)), 0, frames - 1);
    int i1 = i0 + 1;
    if (i1 >= frames) i1 = loop ? 0 : i0;
    const float t = static_cast<float>(frame - std::floor(frame));
    const float a = c.samples[static_cast<std::size_t>(i0) * c.channels + channel];
    const float b = c.samples[static_cast<std::size_t>(i1) * c.channels + channel];
    return a + (b - a) * t;
}

// Fills out from its end, the newest sample, towards older ones. If 735 clip frames have been
// played and step is 1, a request for 1024 leaves the first 289 at zero. A negative pitch makes
// step negative, so going back in time moves forward in the clip.
void AudioSource::readOutput(float* out, int n, int channel, float gain) const {
    std::fill(out, out + std::max(n, 0), 0.0f);
    if (!isPlaying() || !clip_ || gain == 0.0f || n <= 0) return;
    const double frames = clip_->frames();
    channel = std::clamp(channel, 0, std::max(clip_->channels - 1, 0));
    // Clip frames per output sample: the output runs at the listener's rate.
    const double step = static_cast<double>(pitch) * clip_->sampleRate / outputRate();
    for (int k = 0; k < n; ++k) {
        const double back = (k + 1) * step;
        if (std::abs(back) > played_ + 1e-6) break;  // before the source started
        double frame = pos_ - back;
        if (loop) {
            frame = std::fmod(frame, frames);
            if (frame < 0) frame += frames;
        } else if (frame < 0 || frame >= frames) {
            break;
        }
        out[n - 1 - k] = gain * sampleAt(frame, channel);
    }
}

// Only the source's own mute and volume count here, so a source hidden by its mixer group can
// still be read.
void AudioSource::getOutputData(float* out, int n, int channel) const {
    readOutput(out, n, channel, mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f));
}

AudioSource* audioSourceAt(const GameObject& o, int index) {
    if (index < 0) return nullptr;
    // The index counts down on sound sources only; other components are passed over.
    for (auto& c : o.components())
        if (auto* s = dynamic_cast<AudioSource*>(c.get()))
            if (index-- == 0) return s;
    return nullptr;
}

}  // namespace engine
