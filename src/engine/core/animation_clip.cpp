/*
 * Turns the JSON of one clip into an AnimationClip and samples its tracks at a given time.
 * fromJson hands the parts to a reader that checks values while copying them and throws SceneError
 * at the first fault. The reader holds the place being read, which fail() puts into the message,
 * so at() has to run before the checks it should describe. Tracks and events are read before the
 * length is settled, because a clip that gives none takes it from them. Track::sample relies on
 * the key order and the non-empty key list enforced during reading and does not check them again.
 */
#include "engine/core/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/registry.h"

namespace engine {

namespace {

struct PropertyName {
    const char* name;
    AnimatedProperty kind;
};
// Searched in both directions: by name in parseProperty, by kind in propertyName. Material floats
// are not listed, since their names are open-ended; both functions treat them separately through
// the prefix.
constexpr PropertyName kProperties[] = {
    {"position.x", AnimatedProperty::PositionX}, {"position.y", AnimatedProperty::PositionY},
    {"position.z", AnimatedProperty::PositionZ}, {"rotation.x", AnimatedProperty::RotationX},
    {"rotation.y", AnimatedProperty::RotationY}, {"rotation.z", AnimatedProperty::RotationZ},
    {"scale.x", AnimatedProperty::ScaleX},       {"scale.y", AnimatedProperty::ScaleY},
    {"scale.z", AnimatedProperty::ScaleZ},       {"scale", AnimatedProperty::Scale},
    {"color.r", AnimatedProperty::ColorR},       {"color.g", AnimatedProperty::ColorG},
    {"color.b", AnimatedProperty::ColorB},       {"color.a", AnimatedProperty::ColorA},
    {"alpha", AnimatedProperty::Alpha},          {"active", AnimatedProperty::Active},
};
constexpr std::string_view kMaterialPrefix = "material.";

// Collects the place in the file for error messages: "file: track 2 ("Body", scale.y): ...".
class ClipReader {
public:
    explicit ClipReader(const std::string& file) : file_(file) {}

    // Being noreturn lets functions such as interp() and arg() end in a fail() call without
    // returning a value. With no place set, the message is just the file and the fault.
    [[noreturn]] void fail(const std::string& what) const {
        throw SceneError(file_ + ": " + (where_.empty() ? "" : where_ + ": ") + what);
    }
    void at(std::string where) { where_ = std::move(where); }

    // The type is tested first so that a text or a list gets the simpler message; a number that
    // sceneNumber turns down gets the one stating its rule. `what` opens the sentence, so it must
    // read as its subject.
    float number(const nlohmann::json& j, const char* what) const {
        if (!j.is_number()) fail(std::string(what) + " must be a number");
        const std::optional<double> d = sceneNumber(j);
        if (!d) fail(std::string(what) + " must be " + sceneNumberRule());
        return static_cast<float>(*d);
    }
    // A value that is not a string becomes an empty one, which matches no mode, so both mistakes
    // end in the same message.
    Interp interp(const nlohmann::json& j) const {
        const std::string s = j.is_string() ? j.get<std::string>() : std::string();
        if (s == "linear") return Interp::Linear;
        if (s == "step") return Interp::Step;
        if (s == "smooth") return Interp::Smooth;
        fail("\"interp\" must be \"linear\", \"step\" or \"smooth\"");
    }

    // Reads the short form [0.5, 2] or the object form. Only the object form can carry its own
    // "interp"; otherwise the key takes the track's. `index` counts from 0, the message from 1.
    Keyframe key(const nlohmann::json& j, Interp fallback, std::size_t index) const {
        const std::string which = "key " + std::to_string(index + 1);
        Keyframe k;
        k.interp = fallback;
        if (j.is_array()) {
            if (j.size() != 2) fail(which + ": expected [time, value]");
            k.t = number(j[0], (which + " time").c_str());
            k.v = number(j[1], (which + " value").c_str());
        } else if (j.is_object()) {
            // Checked before the loop, which sees only the names that are present: a missing "t"
            // or "v" would otherwise quietly stay 0.
            if (!j.contains("t") || !j.contains("v")) fail(which + ": expected {\"t\": time, \"v\": value}");
            for (auto& [name, v] : j.items()) {
                if (name == "t") k.t = number(v, (which + " \"t\"").c_str());
                else if (name == "v") k.v = number(v, (which + " \"v\"").c_str());
                else if (name == "interp") k.interp = interp(v);
                else fail(which + ": unknown key \"" + name + "\"");
            }
        } else {
            fail(which + ": expected [time, value] or {\"t\": time, \"v\": value}");
        }
        if (k.t < 0) fail(which + ": time must not be negative");
        return k;
    }

    Track track(const nlohmann::json& j, std::size_t index) {
        const std::string which = "track " + std::to_string(index + 1);
        at(which);
        if (!j.is_object()) fail("a track must be {\"path\": ..., \"property\": ..., \"keys\": [...]}");
        Track t;
        if (j.contains("path")) {
            if (!j["path"].is_string()) fail("\"path\" must be a text");
            t.path = j["path"].get<std::string>();
        }
        // The bracket is left open so the property can be added once it is known. The place thus
        // grows from `track 2` to `track 2 ("Body")` to `track 2 ("Body", scale.y)`, and each
        // error names as much as has been read.
        std::string label = which + " (\"" + t.path + "\"";
        at(label + ")");
        if (!j.contains("property") || !j["property"].is_string()) fail("a track needs a \"property\"");
        const std::string prop = j["property"].get<std::string>();
        at(label + ", " + prop + ")");
        if (!parseProperty(prop, t.property))
            fail("unknown property \"" + prop +
                 "\" (position.x/y/z, rotation.x/y/z, scale, scale.x/y/z, "
                 "color.r/g/b/a, alpha, active, material.NAME)");
        Interp fallback = Interp::Linear;
        // A pass of its own before the keys, because they need the track's "interp" as their
        // fallback.
        for (auto& [name, v] : j.items()) {
            if (name == "interp") fallback = interp(v);
            else if (name != "path" && name != "property" && name != "keys") fail("unknown key \"" + name + "\"");
        }
        if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
            fail("\"keys\" must be a list of at least one [time, value]");
        const auto& keys = j["keys"];
        for (std::size_t i = 0; i < keys.size(); ++i) {
            Keyframe k = key(keys[i], fallback, i);
            // Equal times are allowed and make a jump: with keys (0, 0), (1, 0), (1, 5), (2, 5)
            // the value is 0 just before 1 and 5 from 1 on.
            if (!t.keys.empty() && k.t < t.keys.back().t)
                fail("key " + std::to_string(i + 1) + ": times must not go back (" + std::to_string(k.t) + " after " +
                     std::to_string(t.keys.back().t) + ")");
            // Being on or off has no in-between.
            if (t.property.kind == AnimatedProperty::Active) k.interp = Interp::Step;
            t.keys.push_back(k);
        }
        return t;
    }

    ClipEvent event(const nlohmann::json& j, std::size_t index) {
        at("event " + std::to_string(index + 1));
        if (!j.is_object()) fail("an event must be {\"t\": time, \"op\": \"Name\", \"arg\": ...}");
        ClipEvent e;
        // Needed because 0 is both a valid time and the initial value, so e.t alone cannot show
        // whether "t" was given.
        bool hasTime = false;
        for (auto& [name, v] : j.items()) {
            if (name == "t") {
                e.t = number(v, "\"t\"");
                hasTime = true;
            } else if (name == "op") {
                if (!v.is_string() || v.get<std::string>().empty()) fail("\"op\" must be an operation name");
                e.op = v.get<std::string>();
            } else if (name == "arg") e.arg = arg(v);
            else fail("unknown key \"" + name + "\"");
        }
        if (!hasTime) fail("an event needs a time \"t\"");
        if (e.op.empty()) fail("an event needs an \"op\"");
        if (e.t < 0) fail("time must not be negative");
        at("event " + std::to_string(index + 1) + " (" + e.op + ")");
        return e;
    }

    // The JSON type decides the argument's type: 2 becomes an int, 2.0 a float. The integer test
    // has to come first, as is_number() is true for integers too.
    Arg arg(const nlohmann::json& v) const {
        if (v.is_number_integer()) {
            const std::optional<double> d = sceneNumber(v);
            if (!d) fail("an argument must be " + sceneNumberRule());
            return static_cast<int>(*d);
        }
        if (v.is_number()) return number(v, "an argument");
        if (v.is_string()) return v.get<std::string>();
        if (v.is_array() && (v.size() == 2 || v.size() == 3)) {
            // With two parts z stays 0, so [1, 2] becomes (1, 2, 0).
            float f[3] = {0, 0, 0};
            for (std::size_t i = 0; i < v.size(); ++i) f[i] = number(v[i], "a vector part");
            return Vec3{f[0], f[1], f[2]};
        }
        fail("\"arg\" must be a number, a text or [x, y, z]");
    }

private:
    const std::string& file_;
    std::string where_;
};

}  // namespace

// Leaves `out` untouched when it returns false.
bool parseProperty(std::string_view name, PropertyRef& out) {
    for (auto& p : kProperties)
        if (name == p.name) {
            // Also empties materialFloat, so a reused `out` keeps no old name that would upset a
            // comparison of two PropertyRefs.
            out = {p.kind, {}};
            return true;
        }
    // The bare prefix counts as unknown, since it names no float. "material._Cutoff" gives
    // "_Cutoff", and whether a material has such a float is not checked here.
    if (name.starts_with(kMaterialPrefix) && name.size() > kMaterialPrefix.size()) {
        out = {AnimatedProperty::MaterialFloat, std::string(name.substr(kMaterialPrefix.size()))};
        return true;
    }
    return false;
}

// The inverse of parseProperty: a name made here parses back to the same property.
std::string propertyName(const PropertyRef& p) {
    if (p.kind == AnimatedProperty::MaterialFloat) return std::string(kMaterialPrefix) + p.materialFloat;
    for (auto& n : kProperties)
        if (n.kind == p.kind) return n.name;
    return "?";
}

// `ok` must not be null. An unknown name returns Once, just as "once" does, so only `ok` tells
// them apart.
WrapMode parseWrapMode(std::string_view s, bool* ok) {
    *ok = true;
    if (s == "once") return WrapMode::Once;
    if (s == "loop") return WrapMode::Loop;
    if (s == "pingpong") return WrapMode::PingPong;
    if (s == "clampForever") return WrapMode::ClampForever;
    *ok = false;
    return WrapMode::Once;
}

// Needs at least one key, as front() and back() are undefined on an empty list. Times outside the
// keys return early, which keeps the search below away from both ends of the list.
float Track::sample(float t) const {
    if (t <= keys.front().t) return keys.front().v;
    if (t >= keys.back().t) return keys.back().v;
    // Finds the first key later than t. Among keys that share a time, the last one therefore
    // becomes `a` and sets the value from that time on.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.t; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);  // a.t <= t < b.t, so the span is never empty
    if (a.interp == Interp::Step) return a.v;
    float s = (t - a.t) / (b.t - a.t);
    // Eases in and out, with no slope at either key. Between (1, 10) and (3, 20) at t = 1.5, s is
    // 0.25: linear gives 12.5, while here s becomes 0.15625 and the result 11.5625.
    if (a.interp == Interp::Smooth) s = s * s * (3 - 2 * s);
    return a.v + (b.v - a.v) * s;
}

AnimationClip AnimationClip::fromJson(const nlohmann::json& j, const std::string& file) {
    ClipReader r(file);
    if (!j.is_object()) r.fail("a clip must be {\"name\": ..., \"length\": ..., \"wrap\": ..., \"tracks\": [...]}");
    AnimationClip c;
    c.file = file;
    // Only a starting value, which "name" replaces: "anim/walk.json" gives "walk".
    c.name = std::filesystem::path(file).stem().string();
    bool hasLength = false;
    for (auto& [name, v] : j.items()) {
        if (name == "name") {
            if (!v.is_string() || v.get<std::string>().empty()) r.fail("\"name\" must be a text");
            c.name = v.get<std::string>();
        } else if (name == "length") {
            c.length = r.number(v, "\"length\"");
            if (c.length < 0) r.fail("\"length\" must not be negative");
            hasLength = true;
        } else if (name == "wrap") {
            // Stays false when the value is not a string, so that case shares the error below.
            bool ok = false;
            if (v.is_string()) c.wrap = parseWrapMode(v.get<std::string>(), &ok);
            if (!ok) r.fail("\"wrap\" must be \"once\", \"loop\", \"pingpong\" or \"clampForever\"");
        } else if (name != "tracks" && name != "events") {
            r.fail("unknown key \"" + name + "\"");
        }
    }
    if (j.contains("tracks")) {
        if (!j["tracks"].is_array()) r.fail("\"tracks\" must be a list");
        for (std::size_t i = 0; i < j["tracks"].size(); ++i) c.tracks.push_back(r.track(j["tracks"][i], i));
    }
    if (j.contains("events")) {
        // Clears the place left by the last track, which would otherwise be blamed for a bad
        // "events" value.
        r.at("");
        if (!j["events"].is_array()) r.fail("\"events\" must be a list");
        for (std::size_t i = 0; i < j["events"].size(); ++i) c.events.push_back(r.event(j["events"][i], i));
    }
    // A clip without a length lasts until its last key or event.
    float last = 0;
    // Keys are in time order, so the last one is also the latest.
    for (auto& t : c.tracks) last = std::max(last, t.keys.back().t);
    for (auto& e : c.events) last = std::max(last, e.t);
    if (!hasLength) c.length = last;
    // Lets a key or event lie up to 0.1 ms past a given length, so rounding in the file does not
    // reject it: with length 1, a key at 1.00005 passes and one at 1.001 fails.
    constexpr float kSlack = 1e-4f;
    for (std::size_t i = 0; i < c.tracks.size(); ++i)
        if (c.tracks[i].keys.back().t > c.length + kSlack) {
            const Track& t = c.tracks[i];
            r.at("track " + std::to_string(i + 1) + " (\"" + t.path + "\", " + propertyName(t.property) + ")");
            r.fail("a key at " + std::to_string(t.keys.back().t) + " s is past the clip's length " +
                   std::to_string(c.length) + " s");
        }
    for (std::size_t i = 0; i < c.events.size(); ++i)
        if (c.events[i].t > c.length + kSlack) {
            r.at("event " + std::to_string(i + 1) + " (" + c.events[i].op + ")");
            r.fail("its time is past the clip's length " + std::to_string(c.length) + " s");
        }
    // Events, unlike keys, may stand in any order in the file. Sorting waits until the checks are
    // done, so event numbers in messages match the file, and being stable it keeps the file's
    // order for events at the same time.
    std::stable_sort(c.events.begin(), c.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.t < b.t; });
    return c;
}

}  // namespace engine
