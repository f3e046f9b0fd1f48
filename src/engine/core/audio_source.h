#pragma once
// A sound player on an object: one clip, a playhead, volume, pitch, loop and mute. The engine
// only models playback (where the playhead is, what it is playing); the desktop front end
// mirrors the model to a real device.
//
// Audio runs on real time: the playhead advances by the real frame time times the pitch,
// so a time scale of 0 (a paused game) does not stop or slow a sound. Pitch is speed: 2 plays
// twice as fast (an octave up) and ends in half the time; a negative pitch runs backwards.
//
// Scene fields: "clip" (resource path of a recipe, WAV or OGG under assets/), "volume",
// "pitch", "loop", "mute", "playOnAwake" (plays whenever the source becomes enabled; off unless
// the scene says so, because most sources are sounds waiting for a call), "mixerGroup" (the
// mixer group whose volume scales this source), "ignoreListenerVolume".
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/registry.h"
#include "engine/synth/audio_clip.h"

namespace engine {

class AudioSource : public Component {
public:
    float volume = 1.0f;  // 0..1; values outside are clamped where they are used
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    // False for long sounds that only some screens use (songs): the scene does not wait for
    // them; they are made in the background and the source picks its clip up when it first
    // plays (waiting then only if the clip is still being made).
    bool preload = true;
    std::string mixerGroup;
    // Heard even while the listener is turned down (the game muted under a video of its own).
    bool ignoreListenerVolume = false;

    AudioSource() = default;
    // A copy takes the settings and the clip; it does not play until told to.
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource&) = delete;

    static void describe(Describe<AudioSource>& d);
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Loads the clip now. A clip that cannot be loaded writes one log line naming the path
    // and this object, and the source stays silent.
    void setClipPath(const std::string& path);
    const std::string& clipPath() const { return clipPath_; }
    // A clip made at run time (a microphone recording). Stops what was playing.
    void setClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& clip() const { return resolved(); }
    double clipLength() const { return resolved() ? clip_->length() : 0.0; }

    // From the start; restarts a playing source. Ignored without a clip or while the source
    // is disabled or its object inactive (a disabled source makes no sound).
    void play();
    void stop();  // back to the start
    void pause();
    void unpause();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    // Grows on every play(), so a front end can tell a restart from a sound that goes on.
    uint64_t playId() const { return playId_; }

    // Playhead in seconds of the clip.
    double time() const;
    void setTime(double seconds);  // clamped into the clip
    int timeSamples() const { return static_cast<int>(pos_); }

    // The last n samples this source sent out, ending at the playhead, times the volume; zeros
    // when muted, paused or stopped, and for samples from before the source started playing.
    // The samples are at the listener's output rate (AudioSystem::outputRate).
    void getOutputData(float* out, int n, int channel = 0) const;

private:
    friend class AudioSystem;
    void advance(double realSeconds);
    void readOutput(float* out, int n, int channel, float gain) const;
    float sampleAt(double frame, int channel) const;
    int outputRate() const;
    // The scene's clip path: taken at once when the clip is ready, else looked up on first use.
    void setClipPathFromScene(const std::string& path);
    const std::shared_ptr<const AudioClip>& resolved() const;

    std::string clipPath_;
    mutable std::shared_ptr<const AudioClip> clip_;
    mutable bool unresolved_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double pos_ = 0;     // playhead in clip frames
    double played_ = 0;  // clip frames travelled since play() or setTime(): how far back output exists
    uint64_t playId_ = 0;
};

// The index-th sound source of an object (its own components, in order); null past the end.
AudioSource* audioSourceAt(const GameObject& o, int index);

}  // namespace engine
