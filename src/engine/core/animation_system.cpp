/*
 * Loads clips and controllers into shared caches and runs the animation step of a frame. Players
 * first write their values and queue side effects; the queue is carried out afterwards, because
 * those effects may change objects and components. The component hooks keep the player list and
 * raise an epoch that makes resolved targets stale.
 */
#include "engine/core/animation_system.h"

#include <algorithm>

#include "engine/core/animation_controller.h"
#include "engine/core/scene_loader.h"

namespace engine {

bool AnimationPlayer::warnOnce(const std::string& name, const std::string& line) const {
    if (std::find(warned_.begin(), warned_.end(), name) != warned_.end()) return false;
    warned_.push_back(name);
    engine().note(line);
    return true;
}

// An exact match wins over the one with the extension added; when neither exists, the path comes
// back unchanged.
std::string AnimationSystem::resolvePath(const std::string& path) const {
    // "anim/cat/happy" finds "anim/cat/happy.json" too.
    if (!engine_.resources().exists(path) && engine_.resources().exists(path + ".json")) return path + ".json";
    return path;
}

// The key is the path as asked for, not the resolved file, so a clip from addClip() is returned
// without looking for a file.
std::shared_ptr<const AnimationClip> AnimationSystem::clip(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    const std::string file = resolvePath(path);
    auto c = std::make_shared<const AnimationClip>(
        AnimationClip::fromJson(SceneLoader::parseResource(engine_, file), file));
    clips_[path] = c;
    return c;
}

std::shared_ptr<const AnimatorController> AnimationSystem::controller(const std::string& path) {
    if (auto it = controllers_.find(path); it != controllers_.end()) return it->second;
    const std::string file = resolvePath(path);
    auto c = std::make_shared<const AnimatorController>(AnimatorController::fromJson(
        SceneLoader::parseResource(engine_, file), file, [this](const std::string& p) { return clip(p); }));
    controllers_[path] = c;
    return c;
}

void AnimationSystem::animate(float dt) {
    if (compact_) {
        std::erase(players_, nullptr);
        // Slots must equal list positions again after the erase: with A, null, C the slot of C
        // goes from 2 to 1.
        for (std::size_t i = 0; i < players_.size(); ++i) players_[i]->systemSlot_ = i;
        compact_ = false;
    }
    const float realDt = engine_.time().unscaledDeltaTime;
    // Writing runs no other code (see AnimationEffects), so the list cannot change under us.
    for (AnimationPlayer* p : players_)
        if (p && p->isActiveAndEnabled()) p->advance({p->unscaledTime ? realDt : dt, epoch_, &effects_});
    // These may switch objects, add and destroy components, or even play other clips.
    for (std::size_t i = 0; i < effects_.items.size(); ++i) {
        const AnimationEffects::Item& item = effects_.items[i];  // items only grow in advance()
        // Looked up by id, since an earlier item may have destroyed the object.
        GameObject* o = engine_.byId(item.object);
        if (!o || o->destroyed()) continue;
        if (item.event) o->sendMessageFrom(item.event->op, item.event->arg, "an animation event");
        else o->setActive(item.active);
    }
    effects_.items.clear();
}

void AnimationSystem::componentAdded(Component& c) {
    if (dynamic_cast<Renderer*>(&c)) ++epoch_;
    if (auto* p = dynamic_cast<AnimationPlayer*>(&c)) {
        p->systemSlot_ = players_.size();
        players_.push_back(p);
    }
}

void AnimationSystem::componentRemoved(Component& c) {
    if (dynamic_cast<Renderer*>(&c)) ++epoch_;
    if (auto* p = dynamic_cast<AnimationPlayer*>(&c)) {
        // The entry is nulled rather than erased, so the slots of the players behind it stay right
        // until the next animate().
        if (p->systemSlot_ < players_.size() && players_[p->systemSlot_] == p) {
            players_[p->systemSlot_] = nullptr;
            compact_ = true;
        }
    }
}

}  // namespace engine
