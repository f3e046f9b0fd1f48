#pragma once
// Runs an animator controller on its object: parameters pick the state, states play clips,
// transitions crossfade between them, drivers map parameters onto properties.
//
// While a crossfade runs, every property either state animates is blended linearly; one that
// only the state being left animates eases back to the value it had before any clip moved it,
// so nothing is left stranded mid-pose when a state ends.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/animation_controller.h"
#include "engine/core/animation_playback.h"
#include "engine/core/animation_system.h"

namespace engine {

class Animator : public AnimationPlayer {
public:
    // Scene fields: "controller" (a controller path, loaded as the scene loads), "speed",
    // "unscaledTime". Operations: "SetTrigger", "ResetTrigger", "Play" (a state name).
    static void describe(Describe<Animator>& d);

    // Throws SceneError for a bad controller or clip file.
    void setController(const std::string& path);
    void setController(std::shared_ptr<const AnimatorController> c);
    const AnimatorController* controller() const { return controller_.get(); }

    // A name the controller does not have is ignored (logged once per name). A value of
    // another type is converted (and that is logged once too).
    void setInteger(std::string_view name, int value) { set(name, ParameterType::Int, value); }
    void setFloat(std::string_view name, float value) { set(name, ParameterType::Float, value); }
    void setBool(std::string_view name, bool value) { set(name, ParameterType::Bool, value ? 1 : 0); }
    void setTrigger(std::string_view name) { set(name, ParameterType::Trigger, 1); }
    void resetTrigger(std::string_view name) { set(name, ParameterType::Trigger, 0); }
    int getInteger(std::string_view name) const { return static_cast<int>(get(name)); }
    float getFloat(std::string_view name) const { return static_cast<float>(get(name)); }
    bool getBool(std::string_view name) const { return get(name) != 0; }
    // For scripts: any parameter as a number (bools and triggers 0 or 1); false if absent.
    bool parameter(const std::string& name, double& out) const;

    // Multiplies every state's speed; 0 freezes the animator (no time, no transitions;
    // drivers still follow their parameters).
    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }

    // During a crossfade these describe the state being left.
    const std::string& currentStateName() const;
    const std::string& currentClipName() const;
    bool isInTransition() const { return inTransition_; }
    double normalizedTime() const { return current_.playback.normalizedTime(); }
    // Jumps to a state now, without a crossfade; an unknown name is logged once.
    void play(const std::string& stateName);

private:
    struct Layer {
        int state = -1;
        ClipPlayback playback;
    };

    void advance(const AnimationStep& step) override;
    void set(std::string_view name, ParameterType as, double value);
    double get(std::string_view name) const;
    int findParameter(std::string_view name) const;
    void enter(Layer& layer, int state);
    float stateSpeed(int state) const;
    int pickTransition(double before, double now) const;
    bool exitReached(const AnimatorTransition& t, double before, double now) const;
    void startTransition(int index, const AnimationStep& step);
    void finishTransition(const AnimationStep& step);
    // Puts back the rest value of what `from` animated and `to` does not.
    void release(int from, int to, AnimationEffects& fx);
    void writePose(AnimationEffects& fx);
    void writeDrivers(AnimationEffects& fx);
    float driverValue(std::size_t i) const;
    void playByName(const std::string& s) { play(s); }
    void setTriggerByName(const std::string& s) { setTrigger(s); }
    void resetTriggerByName(const std::string& s) { resetTrigger(s); }

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<double> values_;  // per parameter
    AnimationTargets targets_;
    std::vector<std::vector<int>> stateSlots_;  // per state, per track of its clip
    std::vector<int> driverSlots_;
    // Crossfade scratch, one entry per slot, sized when the controller is set.
    std::vector<float> blendFrom_, blendTo_;
    std::vector<uint8_t> touched_;
    Layer current_, next_;
    bool inTransition_ = false;
    float fadeElapsed_ = 0, fadeDuration_ = 0;
    float speed_ = 1;
    int releasePending_[2] = {-1, -1};  // states left by play(), released on the next step
};

}  // namespace engine
