#pragma once
// The animation step of the frame (step 7 in engine.h): every active, enabled Animation and
// Animator writes its tracks, then the objects their tracks switch on or off change and the
// events they passed are sent, in that order. Clip and controller files are loaded here once
// and shared.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/animation_clip.h"
#include "engine/core/animation_targets.h"
#include "engine/core/engine.h"

namespace engine {

struct AnimatorController;

struct AnimationStep {
    float dt;        // seconds: the game's scaled delta, or the real one for unscaledTime
    uint64_t epoch;  // changes whenever resolved targets may have gone stale
    AnimationEffects* fx;
};

// What the animation system drives: Animation and Animator.
class AnimationPlayer : public Component {
public:
    bool unscaledTime = false;  // follow real time, so a time scale of 0 does not stop it

protected:
    friend class AnimationSystem;
    virtual void advance(const AnimationStep& step) = 0;
    // "Animator on /Macka", for log lines.
    std::string label(const char* kind) const { return std::string(kind) + " on " + gameObject().path(); }
    // Logs once per name; false when the name was logged already.
    bool warnOnce(const std::string& name, const std::string& line) const;

private:
    std::size_t systemSlot_ = 0;
    mutable std::vector<std::string> warned_;
};

class AnimationSystem : public System {
public:
    explicit AnimationSystem(Engine& e) : engine_(e) {}

    // Loaded once per path and kept. Throws SceneError naming the file and what is wrong.
    std::shared_ptr<const AnimationClip> clip(const std::string& path);
    std::shared_ptr<const AnimatorController> controller(const std::string& path);
    // A clip made in code, found by play() and by scene fields under this path.
    void addClip(const std::string& path, std::shared_ptr<const AnimationClip> c) { clips_[path] = std::move(c); }

    uint64_t epoch() const { return epoch_; }

    void animate(float dt) override;
    void componentAdded(Component& c) override;
    void componentRemoved(Component& c) override;

private:
    std::string resolvePath(const std::string& path) const;

    Engine& engine_;
    std::vector<AnimationPlayer*> players_;  // in creation order; null slots compacted each frame
    bool compact_ = false;
    uint64_t epoch_ = 1;
    AnimationEffects effects_;
    std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> clips_;
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
};

}  // namespace engine
