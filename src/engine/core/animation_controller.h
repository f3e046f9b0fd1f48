#pragma once
// The state machine an Animator runs: parameters, states that play clips, transitions between
// them, and drivers that map a parameter straight onto a property. Read from JSON; the format
// is in assets/anim/README.md.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/animation_clip.h"

namespace engine {

enum class ParameterType : uint8_t { Int, Float, Bool, Trigger };
const char* parameterTypeName(ParameterType t);

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    double defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class ConditionOp : uint8_t { Equal, NotEqual, Greater, Less, If, IfNot };

struct AnimatorCondition {
    int parameter = 0;
    ConditionOp op = ConditionOp::If;
    double value = 0;
    bool holds(double v) const {
        switch (op) {
            case ConditionOp::Equal: return v == value;
            case ConditionOp::NotEqual: return v != value;
            case ConditionOp::Greater: return v > value;
            case ConditionOp::Less: return v < value;
            case ConditionOp::If: return v != 0;
            case ConditionOp::IfNot: return v == 0;
        }
        return false;
    }
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // null: a state that animates nothing
    float speed = 1;
    int speedParameter = -1;  // multiplies the speed when set
    WrapMode wrap = WrapMode::ClampForever;
    std::vector<int> transitions;  // leaving this state, in file order
};

struct AnimatorTransition {
    int from = -1;  // -1: from any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;                // normalised time of the state being left
    float duration = 0;                // seconds of crossfade
    bool canTransitionToSelf = false;  // any-state transitions only
};

// value = from + (to - from) * clamp01(parameter), written every frame after the states.
struct AnimatorDriver {
    int parameter = 0;
    std::string path;
    PropertyRef property;
    float from = 0, to = 1;
};

struct AnimatorController {
    std::string file;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<int> anyStateTransitions;  // checked before the current state's own
    std::vector<AnimatorDriver> drivers;
    int defaultState = 0;

    int parameterIndex(std::string_view name) const;
    int stateIndex(std::string_view name) const;

    using ClipLoader = std::function<std::shared_ptr<const AnimationClip>(const std::string&)>;
    // Throws SceneError naming the file and the state, transition, condition or driver at fault.
    static AnimatorController fromJson(const nlohmann::json& j, const std::string& file, const ClipLoader& loadClip);
};

}  // namespace engine
