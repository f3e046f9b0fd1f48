/*
 * Runs a state machine over animation clips. Parameters set from outside live in values_, and
 * advance() moves the current state's clip, tests the transitions against those values and, when
 * one fires, fades from current_ to next_. It then writes the pose, blended during a fade, and
 * after it the drivers, which map parameters straight to properties. States and drivers address
 * properties through slots of targets_, and properties that a state leaves behind go back to their
 * rest values.
 */
#include "engine/core/animation_animator.h"

#include <cmath>

namespace engine {

namespace {
const std::string kNone;
}

void Animator::describe(Describe<Animator>& d) {
    d.custom("controller", "controller path", [](Animator& a, const json& j, LoadContext& ctx) {
        if (!j.is_string()) ctx.fail("expected a controller path like \"anim/cat/cat.controller.json\"");
        try {
            a.setController(j.get<std::string>());
        } catch (const SceneError& e) {
            ctx.fail(e.what());
        }
    });
    d.field("speed", &Animator::speed_);
    d.field<bool>("unscaledTime", &Animator::unscaledTime);
    d.op("SetTrigger", &Animator::setTriggerByName);
    d.op("ResetTrigger", &Animator::resetTriggerByName);
    d.op("Play", &Animator::playByName);
}

void Animator::setController(const std::string& path) {
    setController(engine().system<AnimationSystem>()->controller(path));
}

void Animator::setController(std::shared_ptr<const AnimatorController> c) {
    controller_ = std::move(c);
    // The vectors rebuilt here run parallel to the controller's own lists, so an index from the
    // controller fits them directly.
    values_.clear();
    for (auto& p : controller_->parameters) values_.push_back(p.defaultValue);
    targets_.clear();
    stateSlots_.clear();
    // A state without a clip still gets an empty list, which keeps stateSlots_ in step with the
    // state numbers.
    for (auto& s : controller_->states) stateSlots_.push_back(s.clip ? targets_.slotsFor(*s.clip) : std::vector<int>{});
    driverSlots_.clear();
    for (auto& d : controller_->drivers) driverSlots_.push_back(targets_.slot(d.path, d.property));
    // These buffers are indexed by slot, so they are sized after the states and drivers have
    // claimed theirs.
    blendFrom_.assign(targets_.size(), 0);
    blendTo_.assign(targets_.size(), 0);
    touched_.assign(targets_.size(), 0);
    inTransition_ = false;
    next_ = {};
    enter(current_, controller_->defaultState);
    // Pending releases are state numbers of the previous controller and would mean other states in
    // this one.
    releasePending_[0] = releasePending_[1] = -1;
}

// ---- parameters -----------------------------------------------------------------------

int Animator::findParameter(std::string_view name) const {
    const int i = controller_ ? controller_->parameterIndex(name) : -1;
    if (i < 0)
        warnOnce(std::string(name), label("Animator") + ": no parameter \"" + std::string(name) + "\" (ignored)");
    return i;
}

// Stores the value in the parameter's own type, whatever type the caller used; a mismatch is
// logged but still takes effect. So 2.6 set on an Int becomes 3, and 0.5 set on a Trigger becomes
// 1.
void Animator::set(std::string_view name, ParameterType as, double value) {
    const int i = findParameter(name);
    if (i < 0) return;
    const ParameterType type = controller_->parameters[static_cast<std::size_t>(i)].type;
    if (type != as)
        warnOnce(std::string(name),
                 label("Animator") + ": parameter \"" + std::string(name) + "\" is " + parameterTypeName(type) +
                     ", set as " + parameterTypeName(as));
    switch (type) {
        case ParameterType::Int: value = static_cast<double>(std::lround(value)); break;
        case ParameterType::Float: value = static_cast<float>(value); break;
        case ParameterType::Bool:
        case ParameterType::Trigger: value = value != 0 ? 1 : 0; break;
    }
    values_[static_cast<std::size_t>(i)] = value;
}

double Animator::get(std::string_view name) const {
    const int i = findParameter(name);
    return i < 0 ? 0 : values_[static_cast<std::size_t>(i)];
}

// The quiet lookup: unlike get(), it logs nothing for an unknown name and leaves out untouched.
bool Animator::parameter(const std::string& name, double& out) const {
    const int i = controller_ ? controller_->parameterIndex(name) : -1;
    if (i < 0) return false;
    out = values_[static_cast<std::size_t>(i)];
    return true;
}

// ---- states ---------------------------------------------------------------------------

const std::string& Animator::currentStateName() const {
    return current_.state < 0 ? kNone : controller_->states[static_cast<std::size_t>(current_.state)].name;
}

const std::string& Animator::currentClipName() const {
    const AnimationClip* c = current_.playback.clip();
    return c ? c->name : kNone;
}

// Switches at once, without a fade and without testing transitions. An unknown name leaves the
// current state running.
void Animator::play(const std::string& stateName) {
    const int s = controller_ ? controller_->stateIndex(stateName) : -1;
    if (s < 0) {
        warnOnce("state " + stateName, label("Animator") + ": no state \"" + stateName + "\"");
        return;
    }
    // Resting the old properties needs the step's effects, which are not at hand here, so the
    // states left are noted for the next advance(). In mid-fade both states have been writing,
    // hence two places.
    releasePending_[0] = current_.state;
    releasePending_[1] = inTransition_ ? next_.state : -1;
    inTransition_ = false;
    enter(current_, s);
}

void Animator::enter(Layer& layer, int state) {
    const AnimatorState& s = controller_->states[static_cast<std::size_t>(state)];
    layer.state = state;
    // The playback gets a bare pointer, null for a state without a clip; controller_ owns the
    // state that holds the clip.
    layer.playback.start(s.clip.get(), s.wrap);
}

float Animator::stateSpeed(int state) const {
    const AnimatorState& s = controller_->states[static_cast<std::size_t>(state)];
    // With a speed of 2 and a parameter at 0.5 the state runs at 1. A negative index means that no
    // parameter scales it.
    return s.speedParameter < 0 ? s.speed
                                : s.speed * static_cast<float>(values_[static_cast<std::size_t>(s.speedParameter)]);
}

bool Animator::exitReached(const AnimatorTransition& t, double before, double now) const {
    const WrapMode w = current_.playback.wrap();
    const bool loops = (w == WrapMode::Loop || w == WrapMode::PingPong) && current_.playback.clip();
    // In a loop, an exit time below 1 comes round once per pass: leave only as it is passed.
    if (loops && t.exitTime < 1) return std::floor(now - t.exitTime) > std::floor(before - t.exitTime);
    // Stays true once reached, so conditions met later can still fire the transition.
    return now >= t.exitTime;
}

// Returns the first transition that fires, or -1. Those from any state are tried before the
// current state's own, so list order decides between several that could fire.
int Animator::pickTransition(double before, double now) const {
    auto fires = [&](const AnimatorTransition& t) {
        if (t.hasExitTime && !exitReached(t, before, now)) return false;
        for (auto& c : t.conditions)
            if (!c.holds(values_[static_cast<std::size_t>(c.parameter)])) return false;
        return true;
    };
    const auto& all = controller_->transitions;
    for (int i : controller_->anyStateTransitions) {
        const AnimatorTransition& t = all[static_cast<std::size_t>(i)];
        // Without this, a condition that stays true would restart the state again and again.
        if (t.to == current_.state && !t.canTransitionToSelf) continue;
        if (fires(t)) return i;
    }
    for (int i : controller_->states[static_cast<std::size_t>(current_.state)].transitions)
        if (fires(all[static_cast<std::size_t>(i)])) return i;
    return -1;
}

void Animator::startTransition(int index, const AnimationStep& step) {
    const AnimatorTransition& t = controller_->transitions[static_cast<std::size_t>(index)];
    // Triggers are used up by the transition taken, not by testing, so one that did not fire
    // leaves its triggers set.
    for (auto& c : t.conditions)
        if (controller_->parameters[static_cast<std::size_t>(c.parameter)].type == ParameterType::Trigger)
            values_[static_cast<std::size_t>(c.parameter)] = 0;
    enter(next_, t.to);
    const uint64_t self = gameObject().id();
    next_.playback.advance(0, [&](const ClipEvent& e) { step.fx->send(self, e, controller_); });  // events at its start
    // Finishing here also keeps a zero duration out of the division in writePose().
    if (t.duration <= 0) {
        finishTransition(step);
        return;
    }
    inTransition_ = true;
    fadeElapsed_ = 0;
    fadeDuration_ = t.duration;
}

void Animator::finishTransition(const AnimationStep& step) {
    // Must run before current_ is overwritten, while both state numbers are known.
    release(current_.state, next_.state, *step.fx);
    current_ = next_;
    next_ = {};
    inTransition_ = false;
}

// ---- writing --------------------------------------------------------------------------

void Animator::release(int from, int to, AnimationEffects& fx) {
    if (from < 0 || from == to) return;
    const auto& keep = stateSlots_[static_cast<std::size_t>(to)];
    // touched_ serves as scratch marks for slots the new state also animates. If the old state
    // uses slots 1 and 2 and the new one 2 and 3, slot 1 alone goes to rest. The marks are cleared
    // again below because writePose() expects them all zero.
    for (int s : keep) touched_[static_cast<std::size_t>(s)] = 1;
    for (int s : stateSlots_[static_cast<std::size_t>(from)])
        if (!touched_[static_cast<std::size_t>(s)]) targets_.write(s, targets_.rest(s), fx);
    for (int s : keep) touched_[static_cast<std::size_t>(s)] = 0;
}

void Animator::writePose(AnimationEffects& fx) {
    auto clipOf = [&](const Layer& l) -> const AnimationClip* { return l.state < 0 ? nullptr : l.playback.clip(); };
    if (!inTransition_) {
        const AnimationClip* c = clipOf(current_);
        if (!c) return;
        const auto& slots = stateSlots_[static_cast<std::size_t>(current_.state)];
        const float t = current_.playback.localTime();
        for (std::size_t i = 0; i < c->tracks.size(); ++i) targets_.write(slots[i], c->tracks[i].sample(t), fx);
        return;
    }
    // A fade 0.1 s into 0.4 s gives 0.25, a quarter of the way to the next state.
    const float w = clamp01(fadeElapsed_ / fadeDuration_);
    auto gather = [&](const Layer& l, std::vector<float>& into, uint8_t bit) {
        const AnimationClip* c = clipOf(l);
        if (!c) return;
        const auto& slots = stateSlots_[static_cast<std::size_t>(l.state)];
        const float t = l.playback.localTime();
        for (std::size_t i = 0; i < c->tracks.size(); ++i) {
            const auto s = static_cast<std::size_t>(slots[i]);
            into[s] = c->tracks[i].sample(t);
            // Bit 1 marks a value from the current state, bit 2 one from the next; 3 means that
            // both animate the slot.
            touched_[s] |= bit;
        }
    };
    auto emit = [&](const Layer& l) {
        if (!clipOf(l)) return;
        for (int slot : stateSlots_[static_cast<std::size_t>(l.state)]) {
            const auto s = static_cast<std::size_t>(slot);
            if (!touched_[s]) continue;  // shared with the other state and written already
            // A property that one state lacks blends with its rest value: leaving 10 for a rest of
            // 0 at a weight of 0.25 gives 7.5.
            const float a = (touched_[s] & 1) ? blendFrom_[s] : targets_.rest(slot);
            const float b = (touched_[s] & 2) ? blendTo_[s] : targets_.rest(slot);
            targets_.write(slot, lerp(a, b, w), fx);
            // Keeps the second emit() from writing a shared slot again, and leaves the marks zero
            // for the next use.
            touched_[s] = 0;
        }
    };
    // Both states are gathered before either is emitted, since a shared slot needs both samples.
    gather(current_, blendFrom_, 1);
    gather(next_, blendTo_, 2);
    emit(current_);
    emit(next_);
}

void Animator::writeDrivers(AnimationEffects& fx) {
    // Drivers that share a property combine: the largest value wins, so eating and talking can
    // each open the same mouth.
    const auto& drivers = controller_->drivers;
    // The earliest driver of a slot writes for its whole group. If drivers 0 and 2 share one with
    // values 0.3 and 0.8, driver 0 writes 0.8 and driver 2 stops on finding driver 0.
    for (std::size_t i = 0; i < drivers.size(); ++i) {
        float v = driverValue(i);
        bool first = true;
        for (std::size_t k = 0; k < drivers.size(); ++k) {
            if (driverSlots_[k] != driverSlots_[i]) continue;
            if (k < i) {
                first = false;
                break;
            }  // written with the earlier one
            v = std::max(v, driverValue(k));
        }
        if (first) targets_.write(driverSlots_[i], v, fx);
    }
}

float Animator::driverValue(std::size_t i) const {
    const AnimatorDriver& d = controller_->drivers[i];
    // Clamped, so a parameter beyond 0..1 stops at an end of the range. From 10 to 30, a parameter
    // of 0.25 gives 15.
    const float p = clamp01(static_cast<float>(values_[static_cast<std::size_t>(d.parameter)]));
    return d.from + (d.to - d.from) * p;
}

void Animator::advance(const AnimationStep& step) {
    if (!controller_) return;
    if (targets_.stale(engine(), step.epoch)) targets_.resolve(gameObject(), step.epoch, label("Animator"));
    // Done before the new pose is written, and each entry is reset so that it is released once.
    for (int& r : releasePending_) {
        if (r >= 0) release(r, current_.state, *step.fx);
        r = -1;
    }
    const double d = static_cast<double>(step.dt) * speed_;
    // A zero step fires no events and tests no transitions, but the pose and drivers below are
    // still written, so parameter changes show while time stands still.
    if (d != 0) {
        const uint64_t self = gameObject().id();
        auto fire = [&](const ClipEvent& e) { step.fx->send(self, e, controller_); };
        // Taken before the clip moves: exitReached() needs both ends of the step to see an exit
        // time passed.
        const double before = current_.playback.normalizedTime();
        current_.playback.advance(d * stateSpeed(current_.state), fire);
        // No transition is picked during a fade; a trigger set meanwhile stays set until the fade
        // is over.
        if (inTransition_) {
            next_.playback.advance(d * stateSpeed(next_.state), fire);
            // The fade ignores the states' own speeds and moves forward even when speed_ is
            // negative.
            fadeElapsed_ += static_cast<float>(std::abs(d));
            if (fadeElapsed_ >= fadeDuration_) finishTransition(step);
        } else if (const int t = pickTransition(before, current_.playback.normalizedTime()); t >= 0) {
            startTransition(t, step);
        }
    }
    writePose(*step.fx);
    // Comes after the pose, so where a driver and a clip share a property the driver writes last.
    writeDrivers(*step.fx);
}

}  // namespace engine
