#pragma once
// The scene engine: one object that owns time, input, the scene, routines and the systems.
//
// Frame order (Engine::step), the same on the desktop and in tests:
//   1. time advances (real delta; game delta = real delta, capped, times the time scale)
//   2. input applies the events queued since the last frame
//   3. start() for every enabled component that has not started yet
//   4. fixed steps of 0.02 s game time while game time is ahead: fixedUpdate() on every
//      component, routines waiting for a fixed step, then the physics step and its contact
//      callbacks (trigger / collision enter and exit)
//   5. update() on every active, enabled component
//   6. routines whose wait is over resume; scheduled calls (invoke) that are due run
//   7. animation: animators and clips evaluate and write their tracks
//   8. lateUpdate() on every active, enabled component
//   9. particles and audio advance; visibility callbacks (became visible / invisible)
//  10. destroyed objects go; a requested scene load happens; the store commits if a second
//      of real time has passed since its last commit
// Components created during a frame get start() at step 3 of the next frame (or at once when
// a scene is loaded outside a frame).
#include <functional>
#include <memory>
#include <optional>
#include "engine/core/call_site.h"
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/arg.h"
#include "engine/core/camera.h"
#include "engine/core/collider.h"
#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/scheduler.h"
#include "engine/core/shared_flags.h"
#include "engine/core/time.h"

namespace engine {

class Store;

// A subsystem with hooks into the frame (physics, animation, audio ...).
class System {
public:
    virtual ~System() = default;
    virtual void fixedStep(float /*dt*/) {}
    virtual void animate(float /*dt*/) {}
    virtual void lateFrame(float /*dt*/, float /*realDt*/) {}
    virtual void componentAdded(Component& /*c*/) {}
    virtual void componentRemoved(Component& /*c*/) {}
    virtual void sceneUnloading() {}
    virtual void sceneLoaded(const json& /*sceneSettings*/) {}
};

// A scene load that first makes the scene's sounds in the background (the bulk of loading a
// room full of synthesised sounds) and switches to it once those it starts with are ready. Progress runs from 0
// to 0.9 as the sounds come, and reaches 1 when the scene has been built.
class AsyncSceneLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    const std::string& sceneName() const { return name_; }

private:
    friend class Engine;
    std::string name_;
    std::vector<std::string> waiting_;  // sounds not ready yet
    std::size_t total_ = 0;
    float progress_ = 0;
    bool switching_ = false;
    bool done_ = false;
};

struct SceneInfo {
    std::string name;
    json settings;  // scene-wide values: gravity, ambient ...
};

class Engine {
public:
    explicit Engine(std::string assetRoot = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- the frame ----
    void step(double realDeltaSeconds);
    bool inFrame() const { return inFrame_; }

    // ---- parts ----
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    Registry& registry() { return registry_; }
    Resources& resources() { return resources_; }
    Scheduler& scheduler() { return scheduler_; }
    SharedFlags& flags() { return flags_; }
    Store* store() const { return store_; }
    void setStore(Store* s) { store_ = s; }

    // ---- screen ----
    Vec2 screenSize() const { return screen_; }
    void setScreenSize(Vec2 px) { screen_ = px; }

    // ---- systems and services ----
    template <class T>
    T& addSystem(std::unique_ptr<T> s) {
        T& ref = *s;
        systemsByType_[std::type_index(typeid(T))] = s.get();
        systems_.push_back(std::move(s));
        return ref;
    }
    template <class T>
    T* system() const {
        auto it = systemsByType_.find(std::type_index(typeid(T)));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }
    // Services from outside the engine (platform interfaces), by type; not owned.
    template <class T>
    void provide(T* service) {
        services_[std::type_index(typeid(T))] = service;
    }
    template <class T>
    T* service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // ---- scenes ----
    // Loads now when called outside a frame, else at the end of the frame.
    void loadScene(const std::string& name);
    const SceneInfo& scene() const { return scene_; }
    bool sceneLoadPending() const { return !pendingScene_.empty() || !asyncLoads_.empty(); }
    // Starts loading a scene in the background; it replaces the current one at the end of the
    // frame in which the last of its sounds is ready.
    std::shared_ptr<const AsyncSceneLoad> loadSceneAsync(const std::string& name);
    // Runs that go faster than real time (headless) wait for a background load in its frame.
    void setWaitForBackgroundLoads(bool wait) { waitForLoads_ = wait; }
    // Scene files come from here; tests may point it elsewhere.
    std::string scenePath(const std::string& name) const;
    // Discards every object of the scene, kept ones too (a new process starts empty).
    void unloadEverything();

    // ---- objects ----
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Adds a component and runs its lifecycle as the object's state says.
    Component& addComponent(GameObject& o, std::unique_ptr<Component> c);
    template <class T>
    T& addComponent(GameObject& o) {
        return static_cast<T&>(addComponent(o, std::make_unique<T>()));
    }
    // Clones a template object (a scene object or a prefab loaded by path), named "Name(Clone)".
    GameObject* instantiate(GameObject& original, GameObject* parent = nullptr);
    GameObject* instantiate(const std::string& prefabPath, GameObject* parent = nullptr);
    void destroy(GameObject* o, double delaySeconds = 0);
    void destroy(Component* c);
    void markDontDestroyOnLoad(GameObject& o);
    // First active object with this name (depth-first, scene order); "/A/B" is a path.
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findIncludingInactive(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    GameObject* byId(uint64_t id) const;
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // Sends to the named object if it is found; false when absent or nobody answered. An object
    // that is there but does not answer is a mistake (see unanswered) unless `need` is Optional.
    bool send(std::string_view objectName, std::string_view op, const Arg& arg = {}, Receiver need = Receiver::Required,
              CallSite from = CallSite::current());

    // ---- messages nobody answers ----
    // Strict (tests and scripts): each one is kept for the host to raise as a MessageError
    // after the step. Otherwise (the game itself): one warning line for each receiver and
    // operation, the first time.
    void setStrictMessages(bool strict) { strictMessages_ = strict; }
    bool strictMessages() const { return strictMessages_; }
    void unanswered(const GameObject& to, std::string_view op, std::string_view from);
    // The first unanswered message since the last call, if any (strict mode).
    std::optional<std::string> takeMessageFault();
    template <class T>
    T* findComponent() const {
        for (auto* c : components_)
            if (c && c->owner_->activeInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findComponents() const {
        std::vector<T*> out;
        for (auto* c : components_)
            if (c && c->owner_->activeInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    const std::vector<Component*>& allComponents() const { return components_; }

    // ---- app life ----
    void applicationPause(bool paused);
    void quit();  // the app asks to close: saves through onApplicationQuit
    bool quitRequested() const { return quitRequested_; }
    void clearQuit() { quitRequested_ = false; }

    // ---- rendering ----
    std::vector<Camera*> cameras() const;  // active, in drawing order
    Camera* mainCamera() const;            // the active camera tagged "MainCamera", else the first
    // The camera that draws this object's layer (highest depth first, as touches meet it).
    Camera* cameraFor(const GameObject& o) const;
    void buildDrawList(DrawList& out);
    // Every sprite's art in the scene, inactive objects' too, at its size on screen now.
    void artOfScene(std::vector<ArtUse>& out) const;
    Color ambient{1, 1, 1, 1};
    std::vector<std::string> sortingLayers{"Default"};
    int sortingLayerIndex(std::string_view name) const;
    std::vector<std::string> layerNames{"Default"};
    int layerIndex(std::string_view name) const;

    // ---- hit tests ----
    RaycastHit raycast(const Ray& ray, float maxDistance, uint32_t layerMask = 0xffffffffu) const;
    std::vector<Collider*> colliders() const;

    // Engine-level notes ("scene loaded", bad input) go to the log too.
    void note(std::string line) { log_.write(std::move(line)); }

private:
    void switchOffBeforeTeardown(bool keepKept);
    friend class GameObject;
    friend class Component;
    friend class SceneLoader;
    friend class WeakObject;
    friend class Transform;
    void reparent(GameObject& o, GameObject* newParent);

    void activate(GameObject& o);  // brings a new object tree to life
    void objectActivated(GameObject& o);
    void objectDeactivated(GameObject& o);
    void componentEnabled(Component& c);
    void componentDisabled(Component& c);
    void runAwake(Component& c);
    void registerComponent(Component& c);
    void unregisterComponent(Component& c);
    void destroyNow(GameObject& o);
    void destroyComponentNow(Component* c);
    void processDestroyQueue();
    void doLoadScene(const std::string& name);
    void startPending();
    // The components that may have a frame hook, in the order they came: most have none, and
    // the frame need not visit them. One whose hook turns out empty leaves after the pass that
    // found it so; the list is made again after a component comes or goes.
    // Of those, most belong to rooms switched off: a pass runs through the ones that would run
    // (made again after anything is switched on or off or starts), and once a hook switches
    // something on or off, through the rest of the whole list as it stands then.
    struct HookList {
        std::vector<Component*> list;
        uint64_t epoch = ~0ull;
        std::vector<uint32_t> live;  // indexes into list
        uint64_t liveEpoch = ~0ull, startedEpoch = ~0ull;
    };
    HookList fixedUpdaters_, updaters_, lateUpdaters_;
    uint64_t componentsEpoch_ = 0;
    uint64_t startedEpoch_ = 0;  // rises when a component starts
    void forEachLive(HookList& hooks, void (Component::*fn)(), uint8_t lack);
    uint64_t nextId() { return ++lastId_; }
    void visibility();

    Time time_;
    Input input_;
    Log log_;
    Random random_;
    Registry registry_;
    Resources resources_;
    Scheduler scheduler_;
    SharedFlags flags_;
    Store* store_ = nullptr;
    Vec2 screen_{540, 960};
    SceneInfo scene_;
    std::string pendingScene_;
    std::vector<std::shared_ptr<AsyncSceneLoad>> asyncLoads_;
    bool waitForLoads_ = false;
    void advanceAsyncLoads();
    bool inFrame_ = false;
    // Objects being switched on or off, their callbacks running: an object or component destroyed
    // from one of them (a duplicate removing itself in awake, a room clearing up in onDisable)
    // must not be freed under that walk, so it goes when the outermost walk ends.
    int walking_ = 0;
    struct Walk {
        Engine& e;
        explicit Walk(Engine& engine) : e(engine) { ++e.walking_; }
        ~Walk() {
            if (--e.walking_ == 0 && !e.inFrame_) e.processDestroyQueue();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
    };
    bool quitRequested_ = false;
    uint64_t lastId_ = 0;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;  // live, in creation order; null slots compacted per frame
    std::vector<Component*> startQueue_;
    std::unordered_map<uint64_t, GameObject*> byId_;
    struct PendingDestroy {
        uint64_t id;
        double at;
    };
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<Component*> componentsToDestroy_;
    // What draws, kept apart (with its kind, found once) so the frame does not sift every
    // component for it; the cameras likewise, in creation order.
    enum class DrawableKind : uint8_t { Sprite, Text, Line, Particles, OtherRenderer };
    struct Drawable {
        Component* component;
        DrawableKind kind;
    };
    std::vector<Drawable> drawables_;
    std::vector<Camera*> cameras_;
    std::vector<Collider*> colliders_;
    // Of some five hundred drawables in a room, a hundred or so are switched on: the frame looks
    // only at those. The list is made again after anything is switched on or off, made or
    // dropped; the count rises each time, so a loop can tell that its callbacks did so.
    uint64_t liveEpoch_ = 0;
    uint64_t liveListEpoch_ = ~0ull;
    std::vector<uint32_t> liveDrawables_;  // indexes into drawables_
    void liveChanged() { ++liveEpoch_; }
    const std::vector<uint32_t>& liveDrawables();
    // The sprites visibility() must look at: those switched on, and those switched off that
    // were last seen, or never looked at.
    uint64_t watchedEpoch_ = ~0ull;
    std::vector<uint32_t> watchedSprites_;
    // Reused by buildDrawList: what one pass will draw, and its sort keys.
    struct DrawKey {
        int layer, order;
        float depth;
        uint32_t index;
    };
    struct DrawMade {
        Component* component;
        DrawableKind kind;
        uint32_t particle;
        uint32_t quad;  // into drawQuads_, or kSpriteQuad: the sprite's own
    };
    static constexpr uint32_t kSpriteQuad = ~0u;
    std::vector<Affine> drawQuads_;
    std::vector<DrawKey> drawKeys_;
    std::vector<DrawMade> drawMade_;
    struct SortMemo {
        std::vector<DrawKey> made, sorted;  // a pass's keys as made last frame, and sorted
        // The pass's camera and view as last drawn, and a number that names them: a sprite
        // placed under the same number is where it was.
        const Camera* camera = nullptr;
        Affine toScreen;
        Vec2 viewMinPx{}, viewMaxPx{};
        uint64_t view = 0;
    };
    std::vector<SortMemo> sortMemo_;
    uint64_t lastView_ = 0;
    // The sorting layers as the draw list last saw them, and a count that rises when they change.
    std::vector<std::string> sortingLayersSeen_{"Default"};
    uint64_t sortingLayersEpoch_ = 1;
    inline int sortingLayerOf(const Renderer& r);  // in the one file that uses it
    int findSortingLayer(const Renderer& r);
    // The active cameras in drawing order, kept between frames: made again after anything is
    // switched on or off, sorted again by depth each time.
    uint64_t camerasEpoch_ = ~0ull;
    std::vector<Camera*> camerasOn_, camerasSorted_;
    const std::vector<Camera*>& activeCameras();
    // The cameras' view rectangles at the last visibility test, and a count that rises when
    // they change.
    struct CameraView {
        const Camera* camera;
        uint32_t mask;
        Vec2 mn, mx;
        bool operator==(const CameraView&) const = default;
    };
    std::vector<CameraView> lastViews_, viewsNow_;
    uint64_t viewsEpoch_ = 1;
    std::vector<ParticleSystem*> particleSystems_;
    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, System*> systemsByType_;
    std::unordered_map<std::type_index, void*> services_;
    bool compactNeeded_ = false;
    // Prefabs by file, parsed once, and what each expands to once its own prefabs are merged in.
    struct CachedPrefab {
        std::shared_ptr<const json> parsed, expanded;
    };
    std::unordered_map<std::string, CachedPrefab> prefabs_;
    bool strictMessages_ = false;
    std::vector<std::string> messageFaults_;
    std::unordered_set<std::string> warnedMessages_;
};

// A named message that no component of its receiver answers, raised by the harness.
class MessageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
