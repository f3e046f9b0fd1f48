#pragma once
// Plays one clip at a time, chosen by name: the simple way to animate a button press
// (play("click_Button", 2)) or a one-off effect.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/animation_playback.h"
#include "engine/core/animation_system.h"

namespace engine {

class Animation : public AnimationPlayer {
public:
    bool playAutomatically = true;  // plays defaultClip (or the first clip) at start
    std::string defaultClip;        // a clip name

    // Scene fields: "clips" (a list of clip paths, loaded as the scene loads), "playAutomatically",
    // "defaultClip", "unscaledTime". Operations: "Play" (a clip name), "Stop".
    static void describe(Describe<Animation>& d);
    void onEnable() override;

    // Adds a clip by path (loaded once and shared); throws SceneError for a bad file or a
    // second clip with the same name.
    void addClip(const std::string& path);
    void addClip(std::shared_ptr<const AnimationClip> clip);
    std::vector<std::string> clipNames() const;

    // Plays the named clip from its start (from its end when speed < 0). A name it does not
    // have is logged once and ignored; returns whether it plays.
    bool play(const std::string& name, float speed = 1);
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    bool isPlaying(std::string_view name) const;
    // The clip playing, or the one that played last; empty before any.
    const std::string& clipName() const;
    // Seconds since the clip started (unwrapped: a loop keeps counting).
    double time() const { return playback_.time(); }
    void setTime(double seconds) { playback_.setTime(seconds); }
    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }

private:
    void advance(const AnimationStep& step) override;
    void playByName(const std::string& name) { play(name); }
    int find(std::string_view name) const;

    struct Entry {
        std::shared_ptr<const AnimationClip> clip;
        std::vector<int> slots;  // per track
    };
    std::vector<Entry> entries_;
    AnimationTargets targets_;
    ClipPlayback playback_;
    int current_ = -1;
    float speed_ = 1;
    bool playing_ = false;
};

}  // namespace engine
