#pragma once
// Scene objects: a name, tag, layer, active flag, a transform and components; children are owned.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include "engine/core/call_site.h"
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/arg.h"
#include "engine/core/math.h"

namespace engine {

class Component;
class Engine;
// Whether a named message must be answered by some component of its receiver.
enum class Receiver { Required, Optional };

class GameObject;

// Position, rotation (Euler degrees) and scale relative to the parent.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition() const { return pos_; }
    Vec3 localEulerAngles() const { return euler_; }
    Vec3 localScale() const { return scale_; }
    void setLocalPosition(Vec3 p) {
        pos_ = p;
        localDirty_ = true;
        markDirty();
    }
    void setLocalEulerAngles(Vec3 e) {
        euler_ = e;
        localDirty_ = true;
        markDirty();
    }
    void setLocalScale(Vec3 s) {
        scale_ = s;
        localDirty_ = true;
        markDirty();
    }

    Vec3 position() const { return worldMatrix().translation(); }
    void setPosition(Vec3 world);
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const;  // world rotation for 2D use (z summed up the tree)

    const Affine& worldMatrix() const { return dirty_ ? computeWorld() : world_; }
    // Rises whenever this transform or a parent moves: a cheap way to know a result computed
    // from the world matrix still holds.
    uint64_t version() const { return version_; }
    // Kept until the transform or a parent moves: hit-tests ask for it many times a frame.
    const Affine& worldToLocal() const { return dirty_ || inverseDirty_ ? computeInverse() : inverse_; }
    Vec3 transformPoint(Vec3 local) const { return worldMatrix().apply(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldToLocal().apply(world); }

    Transform* parent() const;
    // Keeps the world position unless worldPositionStays is false.
    void setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform& child(int i) const;
    Transform* find(std::string_view path) const;  // "a/b/c" below this transform
    GameObject& gameObject() const { return owner_; }

private:
    friend class GameObject;
    friend class Engine;
    void markDirty();
    const Affine& computeWorld() const;
    const Affine& computeInverse() const;
    GameObject& owner_;
    Vec3 pos_{}, euler_{}, scale_{1, 1, 1};
    mutable Affine world_{};
    mutable Affine inverse_{};
    // The local matrix, kept while only a parent moves (a breathing body under its parts).
    mutable Affine local_{};
    mutable bool localDirty_ = true;
    mutable bool dirty_ = true;
    mutable bool inverseDirty_ = true;  // set whenever dirty_ is
    uint64_t version_ = 0;
};

class GameObject {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }
    uint64_t id() const { return id_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // Slash-separated path from the scene root, e.g. "/Glavni/DugmiciDole/2".
    std::string path() const;

    template <class T, class... A>
    T& addComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    Component& addComponent(std::unique_ptr<Component> c) { return attach(std::move(c)); }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_) {
            if (!includeInactive && !ch->activeSelf()) continue;
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_)
            if (includeInactive || ch->activeSelf()) ch->getComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named operation on every component of this object that has it, and returns
    // whether any component answered. An operation that none answers is a mistake in our
    // own code (Engine::unanswered says what becomes of it), unless the send says the
    // receiver is optional.
    bool sendMessage(std::string_view op, const Arg& arg = {}, Receiver need = Receiver::Required,
                     CallSite from = CallSite::current());
    // The same, for a sender that is not C++ code (an animation event, a script): `from` names it.
    bool sendMessageFrom(std::string_view op, const Arg& arg, std::string_view from,
                         Receiver need = Receiver::Required);
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
    bool destroyed() const { return destroyed_; }
    Engine& engine() const { return engine_; }

private:
    friend class Engine;
    friend class Transform;
    friend class SceneLoader;
    Component& attach(std::unique_ptr<Component> c);
    bool deliver(std::string_view op, const Arg& arg);
    void refreshActive(bool parentActive);

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    uint64_t id_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // false until the engine brings it to life
    bool live_ = false;               // awake has run / lifecycle is on
    bool destroyed_ = false;
    bool dontDestroyOnLoad_ = false;
    std::shared_ptr<const nlohmann::json> source_;  // what the object was built from, for clones
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// A reference that knows when its object has been destroyed.
class WeakObject {
public:
    WeakObject() = default;
    WeakObject(GameObject* o);  // NOLINT: implicit on purpose
    GameObject* get() const;
    explicit operator bool() const { return get() != nullptr; }
    GameObject* operator->() const { return get(); }

private:
    Engine* engine_ = nullptr;
    uint64_t id_ = 0;
};

}  // namespace engine
