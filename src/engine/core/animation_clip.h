#pragma once
// A key-framed clip: tracks that move one property of the animated object or of a child,
// and named messages sent at set times. Read from JSON; the format is in assets/anim/README.md.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/arg.h"

namespace engine {

enum class WrapMode : uint8_t { Once, Loop, PingPong, ClampForever };
enum class Interp : uint8_t { Linear, Step, Smooth };

enum class AnimatedProperty : uint8_t {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    Scale,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Alpha,
    Active,
    MaterialFloat,
};

// What a track writes: a property, and for material floats the float's name.
struct PropertyRef {
    AnimatedProperty kind = AnimatedProperty::PositionX;
    std::string materialFloat;
    bool operator==(const PropertyRef&) const = default;
};

// "position.x", "scale", "material._Cutoff" ...; false for a name we do not know.
bool parseProperty(std::string_view name, PropertyRef& out);
std::string propertyName(const PropertyRef& p);

struct Keyframe {
    float t = 0;
    float v = 0;
    Interp interp = Interp::Linear;  // how the value goes from this key to the next
};

struct Track {
    std::string path;  // below the animated object; "" is the object itself
    PropertyRef property;
    std::vector<Keyframe> keys;  // at least one, by time
    // Holds the first value before the first key and the last after the last.
    float sample(float t) const;
};

struct ClipEvent {
    float t = 0;
    std::string op;
    Arg arg;
};

struct AnimationClip {
    std::string name;  // what play() takes; the file's stem when the file gives none
    std::string file;
    float length = 0;
    WrapMode wrap = WrapMode::Once;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;  // by time

    // Throws SceneError naming `file` and, when one is at fault, the track or event.
    static AnimationClip fromJson(const nlohmann::json& j, const std::string& file);
};

WrapMode parseWrapMode(std::string_view s, bool* ok);

}  // namespace engine
