/*
 * Keeps a local player's achievements and best scores as integer keys in the save store. Reports
 * need a sign-in first, a store and a non-empty id; otherwise they answer false and change
 * nothing. Reading back needs no sign-in.
 */
#include "platform/game_services.h"

#include "engine/store/store.h"
#include "platform/local_notifications.h"

namespace platform {

LocalGameServices::LocalGameServices(std::function<engine::Store*()> store,
                                     std::function<LocalNotifications*()> notifications)
    : store_(std::move(store)), notifications_(std::move(notifications)) {}

void LocalGameServices::authenticate(Done done) {
    signedIn_ = true;
    if (done) done(true);
}

bool LocalGameServices::unlocked(const std::string& id) const {
    engine::Store* s = store_ ? store_() : nullptr;
    // The key's presence is what counts, not its value; with no store everything reads as locked.
    return s && s->hasKey(achievementKey(id));
}

int64_t LocalGameServices::bestScore(const std::string& id) const {
    engine::Store* s = store_ ? store_() : nullptr;
    return s ? s->getInt(boardKey(id)) : 0;
}

void LocalGameServices::reportProgress(const std::string& id, double percent, Done done) {
    engine::Store* s = store_ ? store_() : nullptr;
    if (!signedIn_ || !s || id.empty()) {
        if (done) done(false);
        return;
    }
    // Progress short of the whole is not kept: the game only ever reports unlocks.
    if (percent >= 100 && !unlocked(id)) {
        // Two reports of 100 store, notify and announce once, since the second finds the key. It
        // is written before the announcement, so a listener asking unlocked(id) already finds it.
        s->setInt(achievementKey(id), 1);
        if (LocalNotifications* n = notifications_ ? notifications_() : nullptr) {
            auto it = names_.find(id);
            // An id with no known name is shown as it is.
            n->schedule(0, "Maca", it != names_.end() ? it->second : id);
        }
        announceUnlocked(id);
    }
    if (done) done(true);
}

void LocalGameServices::reportScore(int64_t score, const std::string& id, Done done) {
    engine::Store* s = store_ ? store_() : nullptr;
    if (!signedIn_ || !s || id.empty()) {
        if (done) done(false);
        return;
    }
    // A board keeps each player's best, as the store's boards do.
    if (score > s->getInt(boardKey(id))) s->setInt(boardKey(id), static_cast<int>(score));
    // A score that does not beat the best is still answered with true: with 50 stored, 40 leaves
    // 50.
    if (done) done(true);
}

}  // namespace platform
