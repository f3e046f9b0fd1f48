#pragma once
// Where tracks write. Each (path, property) an animated object's clips name becomes one slot,
// resolved once to a transform, a colour or a material float, so that writing a frame needs
// no lookups by name. Slots are resolved again only when something they may point at went
// away (an object destroyed, a renderer added or removed).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/animation_clip.h"
#include "engine/core/math.h"

namespace engine {

class Engine;
class GameObject;
class Renderer;
class Transform;

// What an animation step must not do while it writes: switching objects on or off and
// sending messages run other code, which may destroy what is being animated. They wait here
// until every animation of the frame has been written.
struct AnimationEffects {
    struct Item {
        uint64_t object;
        const ClipEvent* event;  // null: switch the object on or off
        bool active;
        // Keeps the event's clip alive should an earlier item destroy the player that owns it.
        std::shared_ptr<const void> owner;
    };
    std::vector<Item> items;
    void activate(uint64_t object, bool active) { items.push_back({object, nullptr, active, nullptr}); }
    void send(uint64_t object, const ClipEvent& e, std::shared_ptr<const void> owner) {
        items.push_back({object, &e, false, std::move(owner)});
    }
};

class AnimationTargets {
public:
    AnimationTargets() = default;
    // A copy starts unresolved: the pointers belong to the original's objects.
    AnimationTargets(const AnimationTargets& o) : slots_(o.slots_) { unbind(); }
    AnimationTargets& operator=(const AnimationTargets& o) {
        slots_ = o.slots_;
        unbind();
        return *this;
    }

    void clear() {
        slots_.clear();
        watched_.clear();
        bound_ = false;
    }
    // The slot for a path and property; a new one starts unresolved.
    int slot(const std::string& path, const PropertyRef& property);
    // One slot per track of the clip, in track order.
    std::vector<int> slotsFor(const AnimationClip& clip);
    std::size_t size() const { return slots_.size(); }

    // Resolves every slot below `root`. A track whose target is missing is logged once, as
    // "<who>: ...", and then skipped.
    void resolve(GameObject& root, uint64_t epoch, std::string_view who);
    bool bound() const { return bound_; }
    // True when resolve() must run again before the next write.
    bool stale(const Engine& e, uint64_t epoch) const;

    void write(int slot, float value, AnimationEffects& fx);
    // The value the property had when its slot was first resolved.
    float rest(int slot) const { return slots_[static_cast<std::size_t>(slot)].rest; }

private:
    struct Slot {
        std::string path;
        PropertyRef property;
        GameObject* object = nullptr;
        uint64_t objectId = 0;
        Transform* transform = nullptr;
        Color* color = nullptr;
        Renderer* renderer = nullptr;
        float* materialValue = nullptr;
        std::size_t materialCount = 0;  // the float map's size when materialValue was taken
        float rest = 0;
        bool hasRest = false;
        bool reported = false;
    };
    struct Watched {
        GameObject* object;
        uint64_t id;
    };
    void unbind();
    float read(const Slot& s) const;

    std::vector<Slot> slots_;
    std::vector<Watched> watched_;  // targets other than the root, whose death makes us stale
    uint64_t epoch_ = 0;
    bool bound_ = false;
};

}  // namespace engine
