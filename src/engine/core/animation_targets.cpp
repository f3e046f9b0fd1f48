/*
 * Turns path and property pairs into slots, and writes animated values through the pointers those
 * slots hold. Slots are registered first, then resolve() finds their objects below a root and
 * records rest values, and write() uses the result without searching again. Adding a slot, a new
 * epoch or the loss of a watched object makes stale() true, and resolve() has to run before the
 * next write. Switching objects on or off is queued instead of done on the spot.
 */
#include "engine/core/animation_targets.h"

#include "engine/core/engine.h"

namespace engine {

namespace {
// A range test, so it relies on the colour kinds standing together in the enum, from ColorR to
// Alpha.
bool needsColor(AnimatedProperty k) { return k >= AnimatedProperty::ColorR && k <= AnimatedProperty::Alpha; }

// With several renderers on one object the first match wins: sprite, then text, then line. The
// pointer leads into the component, so it is good only as long as that component lives.
Color* colorOf(GameObject& o) {
    if (auto* s = o.getComponent<SpriteRenderer>()) return &s->color;
    if (auto* t = o.getComponent<TextRenderer>()) return &t->color;
    if (auto* l = o.getComponent<LineRenderer>()) return &l->color;
    return nullptr;
}

// Writes one component of a vector, leaving the transform clean when nothing changes (a held
// pose then costs no matrix updates below it).
template <class Get, class Set>
void setPart(Transform& t, Get get, Set set, int part, float v) {
    // The getter's result is a local copy; the other two parts go back unchanged with the new one.
    Vec3 x = (t.*get)();
    float& p = part == 0 ? x.x : part == 1 ? x.y : x.z;
    if (p == v) return;
    p = v;
    (t.*set)(x);
}
}  // namespace

// Tracks of different clips that name the same path and property get the same index, so they share
// one target and one rest value. Indices stay valid until clear() or an assignment, as slots are
// only appended. A new slot clears bound_, which makes the next resolve() go over all slots, not
// just this one.
int AnimationTargets::slot(const std::string& path, const PropertyRef& property) {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].path == path && slots_[i].property == property) return static_cast<int>(i);
    Slot s;
    s.path = path;
    s.property = property;
    slots_.push_back(std::move(s));
    bound_ = false;
    return static_cast<int>(slots_.size() - 1);
}

std::vector<int> AnimationTargets::slotsFor(const AnimationClip& clip) {
    std::vector<int> out;
    out.reserve(clip.tracks.size());
    for (auto& t : clip.tracks) out.push_back(slot(t.path, t.property));
    return out;
}

// Keeps the paths, properties and indices, and also the reported flag, so a copy does not log a
// missing target its original already logged. The rest value is given up because a copy may be
// resolved against other objects.
void AnimationTargets::unbind() {
    for (auto& s : slots_) {
        s.object = nullptr;
        s.objectId = 0;
        s.transform = nullptr;
        s.color = nullptr;
        s.renderer = nullptr;
        s.materialValue = nullptr;
        s.hasRest = false;
    }
    watched_.clear();
    bound_ = false;
}

void AnimationTargets::resolve(GameObject& root, uint64_t epoch, std::string_view who) {
    watched_.clear();
    for (auto& s : slots_) {
        Transform* t = root.transform().find(s.path);
        s.object = t ? &t->gameObject() : nullptr;
        s.objectId = s.object ? s.object->id() : 0;
        s.transform = t;
        s.renderer = s.object ? s.object->getComponent<Renderer>() : nullptr;
        s.color = s.object ? colorOf(*s.object) : nullptr;
        // The renderer may be a different one now, so the cached float must be looked up again.
        s.materialValue = nullptr;
        std::string missing;
        const AnimatedProperty k = s.property.kind;
        if (!s.object) missing = "no object at that path";
        else if (needsColor(k) && !s.color) missing = "the object has no sprite, text or line renderer";
        else if (k == AnimatedProperty::MaterialFloat && !s.renderer) missing = "the object has no renderer";
        if (!missing.empty()) {
            if (!s.reported)
                root.engine().note(std::string(who) + ": track \"" + s.path + "\" " + propertyName(s.property) + ": " +
                                   missing);
            s.reported = true;
            s.object = nullptr;  // skipped until a later resolve finds it
            continue;
        }
        // Taken only once, because on a later resolve the property may already hold an animated
        // value. If x was 2 at first and a clip has moved it to 5 when a renderer is added, the
        // rest value stays 2.
        if (!s.hasRest) {
            s.rest = read(s);
            s.hasRest = true;
        }
        // Several slots often share an object, so each is watched once. A slot with a missing
        // target never gets here, so its object turning up does not by itself make the targets
        // stale.
        if (s.object != &root) {
            bool seen = false;
            for (auto& w : watched_) seen = seen || w.object == s.object;
            if (!seen) watched_.push_back({s.object, s.objectId});
        }
    }
    epoch_ = epoch;
    bound_ = true;
}

// Compares the stored pointer with what the id yields now and never follows it, since the object
// may be gone.
bool AnimationTargets::stale(const Engine& e, uint64_t epoch) const {
    if (!bound_ || epoch != epoch_) return true;
    for (auto& w : watched_)
        if (e.byId(w.id) != w.object) return true;
    return false;
}

// Follows the slot's pointers unchecked, so it may run only after resolve() has found what the
// property needs. Uniform scale is represented by its x part alone.
float AnimationTargets::read(const Slot& s) const {
    const Vec3 p = s.transform->localPosition(), r = s.transform->localEulerAngles(), c = s.transform->localScale();
    switch (s.property.kind) {
        case AnimatedProperty::PositionX: return p.x;
        case AnimatedProperty::PositionY: return p.y;
        case AnimatedProperty::PositionZ: return p.z;
        case AnimatedProperty::RotationX: return r.x;
        case AnimatedProperty::RotationY: return r.y;
        case AnimatedProperty::RotationZ: return r.z;
        case AnimatedProperty::ScaleX:
        case AnimatedProperty::Scale: return c.x;
        case AnimatedProperty::ScaleY: return c.y;
        case AnimatedProperty::ScaleZ: return c.z;
        case AnimatedProperty::ColorR: return s.color->r;
        case AnimatedProperty::ColorG: return s.color->g;
        case AnimatedProperty::ColorB: return s.color->b;
        case AnimatedProperty::ColorA:
        case AnimatedProperty::Alpha: return s.color->a;
        case AnimatedProperty::Active: return s.object->activeSelf() ? 1.0f : 0.0f;
        case AnimatedProperty::MaterialFloat: return s.renderer->material.getFloat(s.property.materialFloat, 0);
    }
    return 0;
}

// Expects an index from slot() and targets that are not stale; a slot whose target was missing is
// passed over.
void AnimationTargets::write(int index, float v, AnimationEffects& fx) {
    Slot& s = slots_[static_cast<std::size_t>(index)];
    if (!s.object) return;
    Transform& t = *s.transform;
    switch (s.property.kind) {
        case AnimatedProperty::PositionX:
            setPart(t, &Transform::localPosition, &Transform::setLocalPosition, 0, v);
            break;
        case AnimatedProperty::PositionY:
            setPart(t, &Transform::localPosition, &Transform::setLocalPosition, 1, v);
            break;
        case AnimatedProperty::PositionZ:
            setPart(t, &Transform::localPosition, &Transform::setLocalPosition, 2, v);
            break;
        case AnimatedProperty::RotationX:
            setPart(t, &Transform::localEulerAngles, &Transform::setLocalEulerAngles, 0, v);
            break;
        case AnimatedProperty::RotationY:
            setPart(t, &Transform::localEulerAngles, &Transform::setLocalEulerAngles, 1, v);
            break;
        case AnimatedProperty::RotationZ:
            setPart(t, &Transform::localEulerAngles, &Transform::setLocalEulerAngles, 2, v);
            break;
        case AnimatedProperty::ScaleX: setPart(t, &Transform::localScale, &Transform::setLocalScale, 0, v); break;
        case AnimatedProperty::ScaleY: setPart(t, &Transform::localScale, &Transform::setLocalScale, 1, v); break;
        case AnimatedProperty::ScaleZ: setPart(t, &Transform::localScale, &Transform::setLocalScale, 2, v); break;
        case AnimatedProperty::Scale:
            // All three parts are compared: a scale of (2, 1, 1) is still written when v is 2.
            if (t.localScale() != Vec3{v, v, v}) t.setLocalScale({v, v, v});
            break;
        case AnimatedProperty::ColorR: s.color->r = v; break;
        case AnimatedProperty::ColorG: s.color->g = v; break;
        case AnimatedProperty::ColorB: s.color->b = v; break;
        case AnimatedProperty::ColorA:
        case AnimatedProperty::Alpha: s.color->a = v; break;
        case AnimatedProperty::Active:
            // Exactly 0.5 counts as off. Nothing is queued when the object is already in the
            // wanted state, so a held track does not add an item every frame.
            if (s.object->activeSelf() != (v > 0.5f)) fx.activate(s.objectId, v > 0.5f);
            break;
        case AnimatedProperty::MaterialFloat: {
            auto& floats = s.renderer->material.floats;
            // The pointer into the map stays good while no float is added or taken away.
            if (!s.materialValue || floats.size() != s.materialCount) {
                // The lookup adds the float if it is absent, so the size is taken after it: going
                // from 2 floats to 3 must store 3, or the next write would search again.
                s.materialValue = &floats[s.property.materialFloat];
                s.materialCount = floats.size();
            }
            *s.materialValue = v;
            break;
        }
    }
}

}  // namespace engine
