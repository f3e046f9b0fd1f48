/*
 * Runs the game: steps time, delivers lifecycle hooks, and creates, moves and destroys objects and
 * scenes. Objects own their children and components through unique pointers, while the engine's
 * flat lists hold plain pointers that registerComponent and unregisterComponent keep up to date. A
 * frame starts new components, catches up on fixed steps, runs the updates, and only then destroys
 * what was queued and changes scene. Requests to destroy or load made during a frame are put off
 * to its end, because the loops above them still hold pointers to what would go.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <fstream>

#include "engine/core/scene_loader.h"
#include "engine/store/store.h"

namespace engine {

Engine::Engine(std::string assetRoot) : resources_(std::move(assetRoot)), scheduler_(*this) {
    registerEngineComponents(registry_);
    addEngineSystems(*this);
}

Engine::~Engine() {
    // As a scene unload does it: everything is switched off while every object still exists,
    // since a component's onDisable may reach (and write to) objects anywhere in the scene.
    // Objects go before systems, which components may still talk to while they go.
    unloadEverything();
    systems_.clear();
}

// ---- the frame ----------------------------------------------------------------------

void Engine::step(double realDt) {
    inFrame_ = true;
    realDt = std::max(0.0, realDt);
    time_.frameCount++;
    time_.unscaledDeltaTime = static_cast<float>(realDt);
    time_.unscaledTime += realDt;
    // The cap applies before the time scale: a stall of 0.5 s with a maximum of 0.1 and a scale of
    // 2 advances game time by 0.2, while unscaledTime takes the full 0.5.
    const double gameDt = std::min(realDt, static_cast<double>(time_.maximumDeltaTime)) * time_.timeScale;
    time_.deltaTime = static_cast<float>(gameDt);
    time_.time += gameDt;

    input_.beginFrame();
    // Comes before the fixed steps and the updates, so start() precedes a component's first
    // fixedUpdate or update.
    startPending();

    // Fixed steps catch up with game time; a long stall does at most a handful.
    int steps = 0;
    // The small tolerance keeps rounding from losing a step that is due. With steps of 0.02 and
    // 0.05 of new game time, two steps run and 0.01 is carried over to the next frame.
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-9 && steps < 10) {
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        const float keep = time_.deltaTime;
        // During a fixed step deltaTime reads as the fixed step, so the same code works in
        // fixedUpdate and update; the frame's value is put back afterwards.
        time_.deltaTime = time_.fixedDeltaTime;
        forEachLive(fixedUpdaters_, &Component::fixedUpdate, Component::kLacksFixedUpdate);
        scheduler_.resumeFixed();
        for (auto& s : systems_) s->fixedStep(time_.fixedDeltaTime);
        time_.deltaTime = keep;
        time_.inFixedStep = false;
        ++steps;
    }
    // At the limit the backlog is dropped, or the next frame would begin with it still owed. At
    // 0.02 a step, a jump of 1 s simulates 0.2 s and skips the rest.
    if (steps == 10) time_.fixedTime = time_.time;

    forEachLive(updaters_, &Component::update, Component::kLacksUpdate);
    scheduler_.resumeFrame();
    scheduler_.runInvokes();
    for (auto& s : systems_) s->animate(time_.deltaTime);
    forEachLive(lateUpdaters_, &Component::lateUpdate, Component::kLacksLateUpdate);
    for (auto& s : systems_) s->lateFrame(time_.deltaTime, time_.unscaledDeltaTime);
    // Walks by index against the current size, which stays valid if a particle system is added on
    // the way.
    for (std::size_t i = 0; i < particleSystems_.size(); ++i)
        if (ParticleSystem* ps = particleSystems_[i]; ps->isActiveAndEnabled()) ps->simulate(time_.deltaTime);
    visibility();

    processDestroyQueue();
    advanceAsyncLoads();
    // From here loadScene acts at once instead of leaving a name for the end of the frame.
    inFrame_ = false;
    if (!pendingScene_.empty()) {
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        doLoadScene(name);
    }
    if (store_) store_->tick(time_.unscaledTime);
    // Removed components leave null holes so that slots stay valid during the frame; here the
    // holes are closed and the slots renumbered. If slot 1 of 0, 1, 2 is empty, the component in
    // slot 2 moves to 1. The hook lists hold pointers, not slots, so they need no rebuild.
    if (compactNeeded_) {
        std::erase(components_, nullptr);
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
        compactNeeded_ = false;
    }
}

// Calls one frame hook on every component that should run it. Two caches are kept per hook: list,
// the components that may have the hook, and live, the positions in it of those that run now. Each
// is rebuilt only when an epoch it depends on has moved.
void Engine::forEachLive(HookList& hooks, void (Component::*fn)(), uint8_t lack) {
    if (hooks.epoch != componentsEpoch_) {
        hooks.epoch = componentsEpoch_;
        hooks.list.clear();
        for (Component* c : components_)
            if (c && !(c->lacks_ & lack)) hooks.list.push_back(c);
        // The positions in live refer to the old list, so this forces them to be rebuilt as well.
        hooks.liveEpoch = ~0ull;
    }
    auto runs = [](const Component* c) { return c->started_ && c->enabled_ && c->owner_->activeInHierarchy_; };
    if (hooks.liveEpoch != liveEpoch_ || hooks.startedEpoch != startedEpoch_) {
        hooks.liveEpoch = liveEpoch_;
        hooks.startedEpoch = startedEpoch_;
        hooks.live.clear();
        for (uint32_t i = 0; i < hooks.list.size(); ++i)
            if (runs(hooks.list[i])) hooks.live.push_back(i);
    }
    // Components made during the pass wait for the next one, as they would in the full list.
    bool emptyFound = false;
    // The pointers in the list outlast the pass, since a destroy asked for inside a frame waits
    // for its end.
    const std::size_t n = hooks.list.size();
    const uint64_t epoch = liveEpoch_;
    for (uint32_t i : hooks.live) {
        Component* c = hooks.list[i];
        if (!runs(c)) continue;
        (c->*fn)();
        emptyFound |= (c->lacks_ & lack) != 0;
        // While liveEpoch_ stands still, the short list remains right. Once it moves, the rest of
        // the pass tests every later entry instead. With live at 0, 2 and 5, a hook at 2 that
        // enables an already started component at 3 makes 3 run in this same pass, then 5; one
        // enabled at 1 waits for the next pass.
        if (liveEpoch_ == epoch) continue;
        for (std::size_t j = i + 1; j < n; ++j) {
            c = hooks.list[j];
            if (!runs(c)) continue;
            (c->*fn)();
            emptyFound |= (c->lacks_ & lack) != 0;
        }
        break;
    }
    // The empty base hooks set their lacks_ bit when called, so a component without an override is
    // called once and then dropped. Erasing shifts the positions, hence the forced rebuild of
    // live.
    if (emptyFound) {
        std::erase_if(hooks.list, [lack](const Component* c) { return (c->lacks_ & lack) != 0; });
        hooks.liveEpoch = ~0ull;
    }
}

void Engine::startPending() {
    // start() may create objects whose start also runs before this frame's update.
    for (int round = 0; round < 8 && !startQueue_.empty(); ++round) {
        std::vector<Component*> q;
        // Takes the queue away before walking it, so components queued by a start() go into the
        // next round. After eight rounds what is left waits for the next frame.
        q.swap(startQueue_);
        for (Component* c : q) {
            // Skips entries nulled by unregisterComponent and components queued more than once.
            if (!c || c->started_ || c->slot_ == static_cast<std::size_t>(-1)) continue;
            if (!c->isActiveAndEnabled()) continue;  // queued again when enabled
            // Set before the call, so a component that switches itself off and on inside start()
            // is not queued and started again.
            c->started_ = true;
            ++startedEpoch_;
            c->start();
        }
    }
}

// ---- lifecycle ----------------------------------------------------------------------

void Engine::registerComponent(Component& c) {
    c.slot_ = components_.size();
    components_.push_back(&c);
    ++componentsEpoch_;
    // The particular kinds are tried first, so OtherRenderer takes only what none of them matched.
    if (dynamic_cast<SpriteRenderer*>(&c)) drawables_.push_back({&c, DrawableKind::Sprite});
    else if (dynamic_cast<TextRenderer*>(&c)) drawables_.push_back({&c, DrawableKind::Text});
    else if (dynamic_cast<LineRenderer*>(&c)) drawables_.push_back({&c, DrawableKind::Line});
    else if (dynamic_cast<Renderer*>(&c)) drawables_.push_back({&c, DrawableKind::OtherRenderer});
    if (auto* ps = dynamic_cast<ParticleSystem*>(&c)) {
        drawables_.push_back({&c, DrawableKind::Particles});
        particleSystems_.push_back(ps);
    }
    if (auto* cam = dynamic_cast<Camera*>(&c)) cameras_.push_back(cam);
    if (auto* col = dynamic_cast<Collider*>(&c)) colliders_.push_back(col);
    liveChanged();
    // Systems are told last, when the component is already in all the engine's lists.
    for (auto& s : systems_) s->componentAdded(c);
}

void Engine::unregisterComponent(Component& c) {
    // The slot must still point at this very component, so unregistering twice does not clear
    // someone else's entry.
    if (c.slot_ != static_cast<std::size_t>(-1) && c.slot_ < components_.size() && components_[c.slot_] == &c) {
        // A hole rather than an erase: loops that walk components_ by index, and the slots of all
        // later components, stay right until step() closes it.
        components_[c.slot_] = nullptr;
        compactNeeded_ = true;
    }
    ++componentsEpoch_;
    c.slot_ = static_cast<std::size_t>(-1);
    // Nulled in place for the same reason; startPending skips nulls.
    std::replace(startQueue_.begin(), startQueue_.end(), &c, static_cast<Component*>(nullptr));
    std::erase(componentsToDestroy_, &c);
    std::erase_if(drawables_, [&c](const Drawable& d) { return d.component == &c; });
    // For a component of another type the cast gives null, which these lists never hold, so
    // nothing is erased.
    std::erase(cameras_, static_cast<Camera*>(dynamic_cast<Camera*>(&c)));
    std::erase(colliders_, static_cast<Collider*>(dynamic_cast<Collider*>(&c)));
    liveChanged();
    std::erase(particleSystems_, static_cast<ParticleSystem*>(dynamic_cast<ParticleSystem*>(&c)));
    for (auto& s : systems_) s->componentRemoved(c);
}

Component& Engine::addComponent(GameObject& o, std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.owner_ = &o;
    if (!ref.type_) ref.type_ = registry_.of(ref);
    o.components_.push_back(std::move(c));
    // Stored and registered before any hook, so awake() already finds the component on its object.
    // On an object that is not live or not active, the hooks wait until it is activated.
    registerComponent(ref);
    if (o.live_ && o.activeInHierarchy_) {
        runAwake(ref);
        // Read after awake(), which may have switched the component off.
        if (ref.enabled_) componentEnabled(ref);
    }
    return ref;
}

void Engine::runAwake(Component& c) {
    if (c.awoken_) return;
    // Set first, so awake() runs once even if it leads back here.
    c.awoken_ = true;
    c.awake();
}

void Engine::componentEnabled(Component& c) {
    // enabledCalled_ makes onEnable and onDisable strictly alternate, however many paths report
    // the same change.
    if (c.enabledCalled_) return;
    c.enabledCalled_ = true;
    c.onEnable();
    // A component switched off and on before its start is queued twice; startPending ignores the
    // second entry.
    if (!c.started_) startQueue_.push_back(&c);
}

void Engine::componentDisabled(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.onDisable();
}

void Engine::objectActivated(GameObject& o) {
    // awake and onEnable for each component in turn, as they were added.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        // Fetched by index each time, since awake() may add a component and move the vector's
        // storage. The component itself stays put on the heap.
        Component& c = *o.components_[i];
        runAwake(c);
        if (!o.activeInHierarchy_) return;  // awake switched its own object off
        if (c.enabled_) componentEnabled(c);
    }
}

void Engine::objectDeactivated(GameObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        scheduler_.stopAll(c);  // routines end with their object
        componentDisabled(c);
    }
}

void Engine::activate(GameObject& o) {
    // Holds off immediate destruction while the tree is walked; destroy() checks walking_ and
    // leaves the request in the queue.
    Walk walk(*this);
    // Marks the tree live, then runs the lifecycle from the top.
    std::vector<GameObject*> stack{&o};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // The whole tree is marked before the lifecycle runs, so a hook that adds a component or
        // child lower down finds that part live already.
        g->live_ = true;
        for (auto& ch : g->children_) stack.push_back(ch.get());
    }
    // A root has no parent and counts as having an active one.
    o.refreshActive(o.parent_ ? o.parent_->activeInHierarchy_ : true);
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *obj;
    if (parent) {
        ref.parent_ = parent;
        parent->children_.push_back(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    // Under a parent that is not live yet, the object stays without hooks until that parent's tree
    // is activated.
    if (!parent || parent->live_) activate(ref);
    return ref;
}

void Engine::reparent(GameObject& o, GameObject* newParent) {
    // Owns the object between the two lists; erasing the moved-from entry would otherwise free it.
    std::unique_ptr<GameObject> holder;
    auto& from = o.parent_ ? o.parent_->children_ : roots_;
    for (auto it = from.begin(); it != from.end(); ++it)
        if (it->get() == &o) {
            holder = std::move(*it);
            from.erase(it);
            break;
        }
    if (!holder) return;
    o.parent_ = newParent;
    (newParent ? newParent->children_ : roots_).push_back(std::move(holder));
    // The world position depends on the parent, so what was worked out under the old one no longer
    // holds.
    o.transform_.markDirty();
    if (o.live_) o.refreshActive(newParent ? newParent->activeInHierarchy_ : true);
}

void Engine::destroy(GameObject* o, double delay) {
    if (!o || o->destroyed_) return;
    // Keeps the id, not a pointer, because the object may be gone by the time it is due. At time
    // 10 a delay of 2 gives 12, and a negative delay counts as 0.
    destroyQueue_.push_back({o->id(), time_.time + std::max(0.0, delay)});
    if (!inFrame_ && walking_ == 0 && delay <= 0) processDestroyQueue();
}

void Engine::destroy(Component* c) {
    if (!c || !c->owner_) return;
    if (inFrame_ || walking_ > 0) {
        // Gone at the end of the frame, as objects are: a component may be destroying itself.
        if (std::find(componentsToDestroy_.begin(), componentsToDestroy_.end(), c) == componentsToDestroy_.end())
            componentsToDestroy_.push_back(c);
        // It takes no further part in this frame: no updates, contacts or routines.
        scheduler_.stopAll(*c);
        scheduler_.cancelInvokes(*c);
        componentDisabled(*c);
        // Written directly because onDisable has just been delivered. When destroyComponentNow
        // comes to this component later, enabledCalled_ is clear and onDisable is not repeated.
        c->enabled_ = false;
        liveChanged();
        return;
    }
    destroyComponentNow(c);
}

void Engine::destroyComponentNow(Component* c) {
    // Taken first, since the last line frees c and the object is still needed to reach its
    // component list.
    GameObject& o = *c->owner_;
    scheduler_.stopAll(*c);
    scheduler_.cancelInvokes(*c);
    componentDisabled(*c);
    // A component that was never awoken gets no onDestroy either.
    if (c->awoken_) c->onDestroy();
    unregisterComponent(*c);
    std::erase_if(o.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

void Engine::processDestroyQueue() {
    // A component that goes on its own leaves this list, so whatever is in it is alive.
    while (!componentsToDestroy_.empty()) {
        Component* c = componentsToDestroy_.back();
        componentsToDestroy_.pop_back();
        destroyComponentNow(c);
    }
    if (destroyQueue_.empty()) return;
    std::vector<PendingDestroy> keep;
    std::vector<uint64_t> due;
    for (auto& d : destroyQueue_) {
        if (d.at <= time_.time + 1e-9) due.push_back(d.id);
        else keep.push_back(d);
    }
    // Swapped before anything is destroyed, because an onDestroy may call destroy() and append to
    // the queue while this runs.
    destroyQueue_.swap(keep);
    // Each id is looked up at its turn: destroying a parent takes its children along, and one of
    // them may be due as well.
    for (uint64_t id : due)
        if (GameObject* o = byId(id)) destroyNow(*o);
}

void Engine::destroyNow(GameObject& o) {
    if (o.destroyed_) return;
    // The object is switched off while its children and components are all still there, and
    // onDestroy follows only after that.
    if (o.live_ && o.activeInHierarchy_) {
        o.activeSelf_ = false;
        o.refreshActive(false);
    }
    // Set before the children and components go, so a destroy() or a search from one of their
    // hooks passes over this object.
    o.destroyed_ = true;
    // Runs backwards because each child removes itself from this vector.
    for (std::size_t i = o.children_.size(); i-- > 0;) destroyNow(*o.children_[i]);
    for (auto& c : o.components_) {
        scheduler_.stopAll(*c);
        scheduler_.cancelInvokes(*c);
        if (c->awoken_) c->onDestroy();
        unregisterComponent(*c);
    }
    auto& from = o.parent_ ? o.parent_->children_ : roots_;
    for (auto it = from.begin(); it != from.end(); ++it)
        if (it->get() == &o) {
            from.erase(it);
            break;
        }  // frees it and its children
}

void Engine::markDontDestroyOnLoad(GameObject& o) {
    // Only roots are checked when the scene changes, so marking a child keeps its whole tree.
    GameObject* root = &o;
    while (root->parent_) root = root->parent_;
    root->dontDestroyOnLoad_ = true;
}

// Every object that goes is switched off first, while all of them still exist, so a component's
// onDisable may still look at objects elsewhere in the scene; only then are they destroyed.
void Engine::switchOffBeforeTeardown(bool keepKept) {
    // Collected beforehand, since a hook may change roots_ during the switching off.
    std::vector<GameObject*> going;
    for (auto& r : roots_)
        if (!(keepKept && r->dontDestroyOnLoad_)) going.push_back(r.get());
    // An onDisable that destroys something (even one of these roots) must not pull an object
    // out from under this loop; what it destroys goes once every object is switched off.
    Walk walk(*this);
    for (auto it = going.rbegin(); it != going.rend(); ++it) (*it)->setActive(false);
}

void Engine::unloadEverything() {
    // Systems are told first, while the scene is still whole.
    for (auto& s : systems_) s->sceneUnloading();
    switchOffBeforeTeardown(false);
    while (!roots_.empty()) destroyNow(*roots_.back());
    destroyQueue_.clear();
    scheduler_.clear();
    pendingScene_.clear();
    scene_ = {};
    warnedMessages_.clear();  // a new process warns again
}

// ---- scenes -------------------------------------------------------------------------

std::string Engine::scenePath(const std::string& name) const { return "scenes/" + name + ".json"; }

void Engine::loadScene(const std::string& name) {
    // A later request in the same frame overwrites an earlier one, so the last scene named is the
    // one loaded.
    if (inFrame_) pendingScene_ = name;
    else doLoadScene(name);
}

std::shared_ptr<const AsyncSceneLoad> Engine::loadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncSceneLoad>();
    op->name_ = name;
    SceneLoader::Sounds sounds = SceneLoader::soundsOf(*this, scenePath(name));
    // Only the sounds in now hold the switch back; those in later are prepared too, but nothing
    // waits for them.
    op->waiting_ = std::move(sounds.now);
    op->total_ = op->waiting_.size();
    resources_.renderInBackground(op->waiting_);
    resources_.renderInBackground(sounds.later);
    asyncLoads_.push_back(op);
    return op;
}

void Engine::advanceAsyncLoads() {
    for (auto& op : asyncLoads_) {
        if (op->switching_) continue;
        if (waitForLoads_)
            for (const std::string& p : op->waiting_) resources_.clip(p);  // waits for each
        // A clip that does not exist counts as dealt with, so a missing sound cannot hold the load
        // up for ever.
        std::erase_if(op->waiting_, [this](const std::string& p) {
            return resources_.readyClip(p) != nullptr || !resources_.exists(p);
        });
        const std::size_t ready = op->total_ - op->waiting_.size();
        // Stops at 0.9 while the scene itself is still to be loaded; doLoadScene sets the final 1.
        // Three of four clips ready give 0.675.
        op->progress_ = op->total_ ? 0.9f * static_cast<float>(ready) / static_cast<float>(op->total_) : 0.9f;
        // Waits while another scene is pending, so two loads that finish together do not overwrite
        // each other.
        if (op->waiting_.empty() && pendingScene_.empty()) {
            op->switching_ = true;
            pendingScene_ = op->name_;
        }
    }
}

void Engine::doLoadScene(const std::string& name) {
    if (store_) store_->commit();
    for (auto& s : systems_) s->sceneUnloading();
    switchOffBeforeTeardown(true);
    // Checks the index again on each turn, since an onDestroy may take other roots with it and
    // leave the list shorter than i.
    for (std::size_t i = roots_.size(); i-- > 0;)
        if (i < roots_.size() && !roots_[i]->dontDestroyOnLoad_) destroyNow(*roots_[i]);
    destroyQueue_.clear();
    SceneLoader loader(*this);
    json settings;
    loader.loadScene(scenePath(name), settings);  // throws SceneError with the place at fault
    scene_.name = name;
    scene_.settings = settings;
    for (auto& s : systems_) s->sceneLoaded(settings);
    log_.mark();
    note("scene loaded: " + name);
    // A background load of this scene is over; any other is overtaken by this load.
    for (auto& op : asyncLoads_) {
        op->progress_ = op->name_ == name ? 1.0f : op->progress_;
        op->done_ = true;
    }
    asyncLoads_.clear();
    // Hooks run last, when the scene's name and settings are set and the systems know of it. The
    // list of background loads is already empty, so one that an awake() begins is not marked done
    // with the old ones.
    loader.bringToLife();
}

// ---- search -------------------------------------------------------------------------

namespace {
GameObject* findIn(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name, bool inactive) {
    for (auto& o : list) {
        // Skips the whole subtree, which is right because nothing below an inactive object is
        // active.
        if (!inactive && !o->activeInHierarchy()) continue;
        if (o->destroyed()) continue;
        if (o->name() == name) return o.get();
        if (GameObject* f = findIn(o->children(), name, inactive)) return f;
    }
    return nullptr;
}
GameObject* findPath(const std::vector<std::unique_ptr<GameObject>>& roots, std::string_view path, bool inactive) {
    path.remove_prefix(1);
    auto slash = path.find('/');
    // For "/Canvas/Panel/Title" this is "Canvas", and the transform looks up "Panel/Title".
    // Without a second slash the whole rest is the root's name.
    std::string_view first = path.substr(0, slash);
    for (auto& r : roots) {
        if (r->destroyed() || r->name() != first) continue;
        if (slash == std::string_view::npos) {
            if (inactive || r->activeInHierarchy()) return r.get();
            continue;
        }
        Transform* t = r->transform().find(path.substr(slash + 1));
        // If the path does not lead anywhere under this root, the search goes on, since several
        // roots may share a name.
        if (t && (inactive || t->gameObject().activeInHierarchy())) return &t->gameObject();
    }
    return nullptr;
}
void tagged(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view tag, std::vector<GameObject*>& out) {
    for (auto& o : list) {
        if (!o->activeInHierarchy() || o->destroyed()) continue;
        // Parents come before their children and siblings in list order, which decides what
        // findWithTag returns first.
        if (o->tag() == tag) out.push_back(o.get());
        tagged(o->children(), tag, out);
    }
}
}  // namespace

GameObject* Engine::find(std::string_view n) const {
    if (!n.empty() && n[0] == '/') return findPath(roots_, n, false);
    return findIn(roots_, n, false);
}
GameObject* Engine::findIncludingInactive(std::string_view n) const {
    if (!n.empty() && n[0] == '/') return findPath(roots_, n, true);
    return findIn(roots_, n, true);
}
GameObject* Engine::findWithTag(std::string_view tag) const {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}
std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    tagged(roots_, tag, out);
    return out;
}
GameObject* Engine::byId(uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

bool Engine::send(std::string_view objectName, std::string_view op, const Arg& arg, Receiver need, CallSite from) {
    // Inactive objects are not found, so a message to one returns false without being delivered or
    // reported.
    GameObject* o = find(objectName);
    return o ? o->sendMessage(op, arg, need, from) : false;
}

void Engine::unanswered(const GameObject& to, std::string_view op, std::string_view from) {
    std::string what = "message \"" + std::string(op) + "\" to " + to.path() + ": no component answers it (sent from " +
        std::string(from) + ")";
    if (strictMessages_) {
        messageFaults_.push_back(std::move(what));
        return;
    }
    // Warns once for each object name and operation, so a message sent every frame does not fill
    // the log. Objects with the same name share one warning.
    if (warnedMessages_.insert(to.name() + "\n" + std::string(op)).second) note("warning: " + what);
}

std::optional<std::string> Engine::takeMessageFault() {
    if (messageFaults_.empty()) return std::nullopt;
    std::string first = std::move(messageFaults_.front());
    // Hands over the oldest fault and drops the others gathered with it.
    messageFaults_.clear();
    return first;
}

// ---- app life -----------------------------------------------------------------------

void Engine::applicationPause(bool paused) {
    // The count is fixed beforehand, so components added by a hook are not told. Removed ones
    // leave a null in place and do not shift the rest.
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && c->awoken_) c->onApplicationPause(paused);
    if (store_) store_->commit();
}

void Engine::quit() {
    if (quitRequested_) return;
    // Set before the hooks, so a quit() from inside onApplicationQuit returns at once.
    quitRequested_ = true;
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && c->awoken_) c->onApplicationQuit();
    if (store_) store_->commit();
}

// ---- layers -------------------------------------------------------------------------

int Engine::sortingLayerIndex(std::string_view name) const {
    for (std::size_t i = 0; i < sortingLayers.size(); ++i)
        if (sortingLayers[i] == name) return static_cast<int>(i);
    // An unknown name falls back to the first sorting layer, whereas layerIndex reports -1 so that
    // its caller can refuse it.
    return 0;
}

int Engine::layerIndex(std::string_view name) const {
    for (std::size_t i = 0; i < layerNames.size(); ++i)
        if (layerNames[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
