/*
 * Builds an AnimatorController from JSON, turning the names of parameters and states into indexes
 * into the controller's own lists. The reader fills the controller in place and looks names up in
 * what it has stored so far, so the sections have to be read in order: parameters, states, default
 * state, transitions, drivers. The first fault throws SceneError, so a half-filled controller is
 * never returned. Because links are plain indexes, removing or reordering parameters, states or
 * transitions afterwards would make them point at the wrong entries.
 */
#include "engine/core/animation_controller.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/registry.h"

namespace engine {

// There is no default case, so a compiler that warns about unhandled enum values points here when
// a type is added. The last return covers a value outside the enum.
const char* parameterTypeName(ParameterType t) {
    switch (t) {
        case ParameterType::Int: return "int";
        case ParameterType::Float: return "float";
        case ParameterType::Bool: return "bool";
        case ParameterType::Trigger: return "trigger";
    }
    return "?";
}

// Compares exactly, including case, and returns -1 if nothing matches. The reader also calls it on
// the half-filled list to find names used twice.
int AnimatorController::parameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::stateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

namespace {

using nlohmann::json;

class ControllerReader {
public:
    ControllerReader(AnimatorController& c, const AnimatorController::ClipLoader& load) : c_(c), load_(load) {}

    // Takes the file name from the controller, so c_.file has to be set before anything is read.
    [[noreturn]] void fail(const std::string& what) const {
        throw SceneError(c_.file + ": " + (where_.empty() ? "" : where_ + ": ") + what);
    }
    void at(std::string where) { where_ = std::move(where); }

    // Catches a misspelt optional key, which would otherwise be skipped and leave its default in
    // force without a word. The callers first make sure that `j` is an object.
    void only(const json& j, std::initializer_list<const char*> keys) const {
        for (auto& [k, v] : j.items()) {
            bool known = false;
            for (const char* n : keys) known = known || k == n;
            if (!known) fail("unknown key \"" + k + "\"");
        }
    }
    // A key that is present but empty is an error, so an empty result can only mean that an
    // optional key is absent. Callers use empty() as their test for that.
    std::string text(const json& j, const char* key, bool required) const {
        if (!j.contains(key)) {
            if (required) fail(std::string("needs a \"") + key + "\"");
            return {};
        }
        if (!j[key].is_string() || j[key].get<std::string>().empty())
            fail(std::string("\"") + key + "\" must be a text");
        return j[key].get<std::string>();
    }
    // `min` itself is allowed. The fallback is returned as it is, without being held against
    // `min`.
    float number(const json& j, const char* key, float fallback, float min) const {
        if (!j.contains(key)) return fallback;
        const std::optional<double> d = sceneNumber(j[key]);
        if (!d) fail(std::string("\"") + key + "\" must be " + sceneNumberRule());
        const float v = static_cast<float>(*d);
        if (v < min) fail(std::string("\"") + key + "\" must not be below " + std::to_string(min));
        return v;
    }
    bool flag(const json& j, const char* key, bool fallback) const {
        if (!j.contains(key)) return fallback;
        if (!j[key].is_boolean()) fail(std::string("\"") + key + "\" must be true or false");
        return j[key].get<bool>();
    }
    const json& list(const json& j, const char* key) const {
        // Static because the function returns a reference: a missing list needs an empty one that
        // outlives the call.
        static const json empty = json::array();
        if (!j.contains(key)) return empty;
        if (!j[key].is_array()) fail(std::string("\"") + key + "\" must be a list");
        return j[key];
    }
    // Never returns -1, so callers can index c_.parameters with the result straight away.
    int parameter(const std::string& name) const {
        const int p = c_.parameterIndex(name);
        if (p < 0) fail("unknown parameter \"" + name + "\"");
        return p;
    }

    void parameters(const json& all) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            const json& j = all[i];
            at("parameter " + std::to_string(i + 1));
            if (!j.is_object()) fail("a parameter must be {\"name\": ..., \"type\": ..., \"default\": ...}");
            only(j, {"name", "type", "default"});
            AnimatorParameter p;
            p.name = text(j, "name", true);
            // From here on errors name the parameter instead of its number.
            at("parameter " + p.name);
            // Has to run before the push_back below, or the parameter would find itself.
            if (c_.parameterIndex(p.name) >= 0) fail("the name is used twice");
            const std::string type = text(j, "type", true);
            if (type == "int") p.type = ParameterType::Int;
            else if (type == "float") p.type = ParameterType::Float;
            else if (type == "bool") p.type = ParameterType::Bool;
            else if (type == "trigger") p.type = ParameterType::Trigger;
            else fail("\"type\" must be \"int\", \"float\", \"bool\" or \"trigger\"");
            if (j.contains("default")) {
                const json& d = j["default"];
                // An int takes only a JSON integer, so 1.0 is refused; a float takes 1 as well as
                // 1.5; bools and triggers take true or false.
                const bool fits = p.type == ParameterType::Int ? d.is_number_integer()
                    : p.type == ParameterType::Float           ? d.is_number()
                                                               : d.is_boolean();
                if (!fits || (!d.is_boolean() && !sceneNumber(d)))
                    fail(std::string("\"default\" must be a value of type ") + parameterTypeName(p.type) +
                         (d.is_boolean() ? "" : ", " + sceneNumberRule()));
                // Values of all types are held as numbers, with true as 1 and false as 0.
                p.defaultValue = d.is_boolean() ? (d.get<bool>() ? 1.0 : 0.0) : d.get<double>();
            }
            c_.parameters.push_back(std::move(p));
        }
    }

    void states(const json& all) {
        // The default state falls back to index 0, which has to exist. The place is cleared first,
        // since it may still name the last parameter.
        if (all.empty()) {
            at("");
            fail("a controller needs at least one state");
        }
        // Names first, so transitions and the default may point at any of them.
        for (std::size_t i = 0; i < all.size(); ++i) {
            const json& j = all[i];
            at("state " + std::to_string(i + 1));
            if (!j.is_object()) fail("a state must be {\"name\": ..., \"clip\": ...}");
            only(j, {"name", "clip", "speed", "loop", "speedParameter"});
            AnimatorState s;
            s.name = text(j, "name", true);
            at("state " + s.name);
            // Unique names make each lookup by name unambiguous, for transitions as well as for
            // the default state.
            if (c_.stateIndex(s.name) >= 0) fail("the name is used twice");
            const std::string clip = text(j, "clip", false);
            if (!clip.empty()) {
                // Adds the controller file and the state to the loader's own message, so the error
                // shows both which clip failed and who asked for it. Exceptions of other types
                // pass through unchanged.
                try {
                    s.clip = load_(clip);
                } catch (const SceneError& e) {
                    fail(e.what());
                }
            }
            // The low bound lets negative speeds through; it is there because number() requires
            // one.
            s.speed = number(j, "speed", 1, -1e9f);
            const std::string sp = text(j, "speedParameter", false);
            if (!sp.empty()) {
                // Looks in the parameters already stored, which is why they are read before the
                // states.
                s.speedParameter = parameter(sp);
                const ParameterType t = c_.parameters[static_cast<std::size_t>(s.speedParameter)].type;
                if (t != ParameterType::Float && t != ParameterType::Int)
                    fail("\"speedParameter\" must be a float or int parameter");
            }
            // A state that does not loop holds its last frame until a transition leaves it.
            const WrapMode clipWrap = s.clip ? s.clip->wrap : WrapMode::Once;
            // A clip marked Once becomes ClampForever, while Loop and PingPong stay. A state
            // without a clip counts as Once.
            s.wrap = clipWrap == WrapMode::Once ? WrapMode::ClampForever : clipWrap;
            // An explicit "loop" overrules the clip either way: true turns even a pingpong clip
            // into a plain loop, and false makes a looping clip hold its end. The fallback passed
            // to flag() is not used, as the key is known to exist.
            if (j.contains("loop")) s.wrap = flag(j, "loop", false) ? WrapMode::Loop : WrapMode::ClampForever;
            c_.states.push_back(std::move(s));
        }
    }

    int state(const std::string& name) const {
        const int s = c_.stateIndex(name);
        if (s < 0) fail("unknown state \"" + name + "\"");
        return s;
    }

    // Reads for example ["Speed", ">", 0.5] or ["Jump", "if"]. The parameter's type decides which
    // operators and values are accepted, so mismatches show up on loading.
    AnimatorCondition condition(const json& j, std::size_t index) const {
        const std::string which = "condition " + std::to_string(index + 1) + ": ";
        // The size is tested before j[0] and j[1] are touched, because reading past the end of a
        // const JSON array is undefined.
        if (!j.is_array() || j.size() < 2 || j.size() > 3 || !j[0].is_string() || !j[1].is_string())
            fail(which + "expected [\"Parameter\", \"op\", value]");
        AnimatorCondition c;
        const std::string name = j[0].get<std::string>(), op = j[1].get<std::string>();
        // Does its own lookup instead of calling parameter(), so that the message can carry the
        // number of the condition.
        c.parameter = c_.parameterIndex(name);
        if (c.parameter < 0) fail(which + "unknown parameter \"" + name + "\"");
        const ParameterType type = c_.parameters[static_cast<std::size_t>(c.parameter)].type;
        const bool hasValue = j.size() == 3;
        // These two are complete without a value and return here; what follows handles comparisons
        // only.
        if (op == "if" || op == "ifnot") {
            if (hasValue) fail(which + "\"" + op + "\" takes no value");
            if (type != ParameterType::Bool && type != ParameterType::Trigger)
                fail(which + "\"" + op + "\" is for bool and trigger parameters");
            if (type == ParameterType::Trigger && op == "ifnot") fail(which + "a trigger only takes \"if\"");
            c.op = op == "if" ? ConditionOp::If : ConditionOp::IfNot;
            return c;
        }
        if (op == "==") c.op = ConditionOp::Equal;
        else if (op == "!=") c.op = ConditionOp::NotEqual;
        else if (op == ">") c.op = ConditionOp::Greater;
        else if (op == "<") c.op = ConditionOp::Less;
        else fail(which + "unknown op \"" + op + "\" (==, !=, >, <, if, ifnot)");
        if (type == ParameterType::Trigger) fail(which + "a trigger only takes \"if\"");
        if (!hasValue) fail(which + "\"" + op + "\" needs a value");
        const json& v = j[2];
        if (type == ParameterType::Bool) {
            if (!v.is_boolean() || (c.op != ConditionOp::Equal && c.op != ConditionOp::NotEqual))
                fail(which + "a bool compares with == or != and true or false (or use if / ifnot)");
            // Stored as 1 or 0, the same form as a bool parameter's default, so both can be
            // compared as numbers.
            c.value = v.get<bool>() ? 1 : 0;
            return c;
        }
        // An int parameter refuses 2.5, while a float parameter accepts a plain 2.
        if ((type == ParameterType::Int ? !v.is_number_integer() : !v.is_number()) || !sceneNumber(v))
            fail(which + "the value must be " + (type == ParameterType::Int ? "an integer" : "a number") + ", " +
                 sceneNumberRule());
        c.value = v.get<double>();
        return c;
    }

    void transitions(const json& all) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            const json& j = all[i];
            at("transition " + std::to_string(i + 1));
            if (!j.is_object()) fail("a transition must be {\"from\": ..., \"to\": ..., \"conditions\": [...]}");
            only(j, {"from", "to", "conditions", "hasExitTime", "exitTime", "duration", "canTransitionToSelf"});
            AnimatorTransition t;
            const std::string from = text(j, "from", true), to = text(j, "to", true);
            at("transition " + std::to_string(i + 1) + " (" + from + " -> " + to + ")");
            // "any" has a meaning only in "from", where it is stored as -1; "to" must name a
            // state.
            t.from = from == "any" ? -1 : state(from);
            t.to = state(to);
            const json& conds = list(j, "conditions");
            for (std::size_t k = 0; k < conds.size(); ++k) t.conditions.push_back(condition(conds[k], k));
            t.hasExitTime = flag(j, "hasExitTime", false);
            // Defaults to 1. Giving it without "hasExitTime" is refused in the next line, as it
            // would have no effect.
            t.exitTime = number(j, "exitTime", 1, 0);
            if (j.contains("exitTime") && !t.hasExitTime) fail("\"exitTime\" without \"hasExitTime\": true");
            t.duration = number(j, "duration", 0, 0);
            t.canTransitionToSelf = flag(j, "canTransitionToSelf", false);
            // It would fire every frame.
            if (t.conditions.empty() && !t.hasExitTime) fail("a transition needs conditions or an exit time");
            // Taken before the push_back below, so it is the position this transition is about to
            // get. With two transitions stored, the new one is number 2.
            const int index = static_cast<int>(c_.transitions.size());
            // Each transition goes into exactly one list, that of its source state or the shared
            // one for "any". Both lists keep the order of the file.
            if (t.from < 0) c_.anyStateTransitions.push_back(index);
            else c_.states[static_cast<std::size_t>(t.from)].transitions.push_back(index);
            c_.transitions.push_back(std::move(t));
        }
    }

    void drivers(const json& all) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            const json& j = all[i];
            at("driver " + std::to_string(i + 1));
            if (!j.is_object())
                fail("a driver must be {\"param\": ..., \"path\": ..., \"property\": ..., \"from\": .., \"to\": ..}");
            only(j, {"param", "path", "property", "from", "to"});
            AnimatorDriver d;
            const std::string param = text(j, "param", true);
            at("driver " + std::to_string(i + 1) + " (" + param + ")");
            d.parameter = parameter(param);
            if (c_.parameters[static_cast<std::size_t>(d.parameter)].type == ParameterType::Trigger)
                fail("a trigger cannot drive a property");
            // Read by hand because text() refuses an empty string, which is allowed here just as
            // leaving "path" out is.
            if (j.contains("path")) {
                if (!j["path"].is_string()) fail("\"path\" must be a text");
                d.path = j["path"].get<std::string>();
            }
            const std::string prop = text(j, "property", true);
            if (!parseProperty(prop, d.property)) fail("unknown property \"" + prop + "\"");
            // Neither end has to be the smaller one: from 1 to 0 is accepted and makes a falling
            // range. The low bound only lets negative values through.
            d.from = number(j, "from", 0, -1e30f);
            d.to = number(j, "to", 1, -1e30f);
            c_.drivers.push_back(std::move(d));
        }
    }

private:
    // Both references must outlive the reader. In fromJson one is a local declared before it and
    // the other a parameter.
    AnimatorController& c_;
    const AnimatorController::ClipLoader& load_;
    std::string where_;
};

}  // namespace

AnimatorController AnimatorController::fromJson(const json& j, const std::string& file, const ClipLoader& loadClip) {
    AnimatorController c;
    c.file = file;
    ControllerReader r(c, loadClip);
    if (!j.is_object())
        r.fail("a controller must be {\"parameters\": [...], \"states\": [...], \"transitions\": [...]}");
    r.only(j, {"parameters", "states", "transitions", "default", "drivers"});
    r.parameters(r.list(j, "parameters"));
    r.states(r.list(j, "states"));
    // The place still names the last state, which has nothing to do with a bad "default".
    r.at("");
    const std::string def = r.text(j, "default", false);
    // Without a "default" the first state in the file is used.
    c.defaultState = def.empty() ? 0 : r.state(def);
    // Needs the finished state list twice over: to resolve "from" and "to", and to enter each
    // transition in its source state.
    r.transitions(r.list(j, "transitions"));
    r.drivers(r.list(j, "drivers"));
    return c;
}

}  // namespace engine
