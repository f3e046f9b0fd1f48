/*
 * Keeps a tree of objects whose transforms cache their matrices, and routes activation and named
 * messages through it. A setter marks its whole subtree stale, and the next read rebuilds the
 * matrix through the parents, so a move does no matrix work until somebody asks. Activation runs
 * down the same tree and reports each change to the engine, which also holds the id table behind
 * weak references. A message reaches the components of one object, not its children.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace engine {

// ---- Transform --------------------------------------------------------------------

void Transform::markDirty() {
    // A clean transform has clean ancestors, because computeWorld() reads the parent's matrix
    // first; so everything below a stale one is already stale and the walk can stop. Two moves
    // with no read between them therefore raise version_ once.
    if (dirty_) return;
    dirty_ = true;
    inverseDirty_ = true;
    ++version_;
    for (auto& c : owner_.children_) c->transform_.markDirty();
}

const Affine& Transform::computeWorld() const {
    if (localDirty_) {
        local_ = Affine::trs(pos_, euler_, scale_);
        localDirty_ = false;
    }
    world_ = owner_.parent_ ? owner_.parent_->transform_.worldMatrix() * local_ : local_;
    dirty_ = false;
    return world_;
}

const Affine& Transform::computeInverse() const {
    // Must come first: it refreshes world_ but leaves inverseDirty_ set, which is what makes the
    // next test rebuild the inverse.
    const Affine& world = worldMatrix();
    if (inverseDirty_) {
        inverse_ = world.inverse();
        inverseDirty_ = false;
    }
    return inverse_;
}

void Transform::setPosition(Vec3 world) {
    setLocalPosition(owner_.parent_ ? owner_.parent_->transform_.worldToLocal().apply(world) : world);
}

Vec3 Transform::lossyScale() const {
    const Affine& m = worldMatrix();
    // A column's length includes the scaling inherited from the parents and has no sign: a
    // mirrored scale of -2 reads as 2.
    auto col = [&](int c) { return Vec3{m.m[0][c], m.m[1][c], m.m[2][c]}.length(); };
    return {col(0), col(1), col(2)};
}

Vec3 Transform::eulerAngles() const {
    // Angles are added axis by axis, which is exact when all turns are about z: 30 under a parent
    // at 45 gives 75. With mixed axes the sum is not the true world rotation.
    Vec3 e = euler_;
    for (GameObject* p = owner_.parent_; p; p = p->parent_) e += p->transform_.euler_;
    return e;
}

Transform* Transform::parent() const { return owner_.parent_ ? &owner_.parent_->transform_ : nullptr; }

int Transform::childCount() const { return static_cast<int>(owner_.children_.size()); }

Transform& Transform::child(int i) const { return owner_.children_.at(static_cast<std::size_t>(i))->transform_; }

Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/a//b" means "a/b" from here rather than from the root, and
        // an empty path returns this transform.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            cur = cur->parent();
            if (!cur) return nullptr;
            continue;
        }
        const Transform* next = nullptr;
        for (auto& c : cur->owner_.children_)
            if (c->name() == part) {
                next = &c->transform_;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    GameObject& me = owner_;
    GameObject* newParent = parent ? &parent->owner_ : nullptr;
    if (newParent == me.parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == &me) return;  // would make a cycle
    // Read before reparent(), since all three are worked out through the old parent.
    const Vec3 worldPos = position();
    const Vec3 worldEuler = eulerAngles();
    const Vec3 worldScale = lossyScale();
    me.engine().reparent(me, newParent);
    if (worldPositionStays) {
        setPosition(worldPos);
        Vec3 pe = newParent ? newParent->transform_.eulerAngles() : Vec3{};
        setLocalEulerAngles(worldEuler - pe);
        // Divides out the new parent's scale: world 6 under a parent of 2 becomes local 3. An axis
        // the parent flattens to 0 keeps the world value, avoiding a division by zero.
        Vec3 ps = newParent ? newParent->transform_.lossyScale() : Vec3{1, 1, 1};
        setLocalScale({ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z});
    }
    markDirty();
}

// ---- GameObject -------------------------------------------------------------------

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), id_(engine.nextId()), transform_(*this) {
    engine_.byId_[id_] = this;
}

GameObject::~GameObject() {
    // Cleared by hand so that children and components go while this id is still registered; left
    // to the member destructors, they would go after the erase.
    children_.clear();
    components_.clear();
    engine_.byId_.erase(id_);
}

std::string GameObject::path() const {
    std::string p = "/" + name_;
    for (GameObject* o = parent_; o; o = o->parent_) p = "/" + o->name_ + p;
    return p;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (!live_) return;  // still being built; the engine brings it to life later
    Engine::Walk walk(engine_);
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    // A child that moves itself to another parent while it wakes or sleeps (PrikaciNa does)
    // changes the list; the others must still be reached, and the one that left is its new
    // parent's business.
    std::vector<GameObject*> kids;
    kids.reserve(children_.size());
    for (auto& c : children_) kids.push_back(c.get());
    auto refreshKids = [&](bool on) {
        for (GameObject* k : kids)
            if (k->parent_ == this) k->refreshActive(on);
    };
    engine_.liveChanged();
    if (now) {
        activeInHierarchy_ = true;
        engine_.objectActivated(*this);
        refreshKids(true);
    } else {
        // The flag stays true until the engine and the children have been told, the reverse of
        // waking, where it is set first.
        engine_.objectDeactivated(*this);
        refreshKids(false);
        activeInHierarchy_ = false;
        engine_.liveChanged();
    }
}

Component& GameObject::attach(std::unique_ptr<Component> c) { return engine_.addComponent(*this, std::move(c)); }

namespace {
// "src/game/pet/glavni_ekran.cpp:120", wherever the source tree is.
std::string placeOf(const CallSite& at) {
    std::string_view file = at.file_name();
    std::size_t from = 0;
    for (std::string_view top : {"/src/", "/tests/", "/bench/"})
        if (auto p = file.rfind(top); p != std::string_view::npos) from = std::max(from, p + 1);
    file.remove_prefix(from);
    return std::string(file) + ":" + std::to_string(at.line());
}
}  // namespace

bool GameObject::sendMessage(std::string_view op, const Arg& arg, Receiver need, CallSite from) {
    const bool answered = deliver(op, arg);
    if (!answered && need == Receiver::Required && !destroyed_) engine_.unanswered(*this, op, placeOf(from));
    return answered;
}

bool GameObject::sendMessageFrom(std::string_view op, const Arg& arg, std::string_view from, Receiver need) {
    const bool answered = deliver(op, arg);
    if (!answered && need == Receiver::Required && !destroyed_) engine_.unanswered(*this, op, from);
    return answered;
}

bool GameObject::deliver(std::string_view op, const Arg& arg) {
    bool answered = false;
    // Index loop: an operation may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        const TypeInfo* t = c->typeInfo();
        if (!t) continue;
        const OpInfo* o = t->op(op);
        if (!o) continue;
        Arg converted;
        // A component whose argument cannot be converted does not count as answering, so a
        // Required message may yield both this note and an unanswered report.
        if (!convertArg(arg, o->kind, converted)) {
            engine_.note("message " + std::string(op) + " to " + name_ + ": expected " + argKindName(o->kind) +
                         ", got " + argKindName(kindOf(arg)));
            continue;
        }
        o->call(*c, converted);
        answered = true;
    }
    return answered;
}

WeakObject::WeakObject(GameObject* o) : engine_(o ? &o->engine() : nullptr), id_(o ? o->id() : 0) {}

// An object flagged destroyed counts as gone even while its id is still in the table. The engine
// must outlive this reference, which holds it by plain pointer.
GameObject* WeakObject::get() const {
    if (!engine_) return nullptr;
    GameObject* o = engine_->byId(id_);
    return (o && !o->destroyed()) ? o : nullptr;
}

}  // namespace engine
