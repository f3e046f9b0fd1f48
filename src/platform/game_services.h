#pragma once
// The platform's game-services account: sign-in of the local player, achievements and score
// boards. On a phone this is the store's own service; on the desktop it is a local profile kept
// in the save, so a player still collects achievements and keeps a best score per board.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Store;
}

namespace platform {

class LocalNotifications;

class GameServices {
public:
    using Done = std::function<void(bool ok)>;
    virtual ~GameServices() = default;

    // Asks for the local player's sign-in; `done` hears whether it worked (maybe later).
    virtual void authenticate(Done done) = 0;
    virtual bool authenticated() const = 0;
    virtual void signOut() = 0;
    // Progress of an achievement in percent; 100 unlocks it.
    virtual void reportProgress(const std::string& achievementId, double percent, Done done) = 0;
    virtual void reportScore(int64_t score, const std::string& boardId, Done done) = 0;
    // Hears each achievement the moment it becomes unlocked (the game shows a toast).
    void onUnlocked(std::function<void(const std::string& achievementId)> fn) { unlocked_ = std::move(fn); }

protected:
    void announceUnlocked(const std::string& id) const {
        if (unlocked_) unlocked_(id);
    }

private:
    std::function<void(const std::string&)> unlocked_;
};

// The desktop: a local profile that signs in at once. Unlocked achievements and each board's
// best score live in the save store, so they outlast the run; an unlock also goes to the
// desktop's notifications (the same service the reminders use).
class LocalGameServices : public GameServices {
public:
    // `store` and `notifications` are looked up on each use: the host may swap them.
    LocalGameServices(std::function<engine::Store*()> store, std::function<LocalNotifications*()> notifications);

    void authenticate(Done done) override;
    bool authenticated() const override { return signedIn_; }
    void signOut() override { signedIn_ = false; }
    void reportProgress(const std::string& achievementId, double percent, Done done) override;
    void reportScore(int64_t score, const std::string& boardId, Done done) override;

    // The text of the desktop notification for an achievement (its name when one is known).
    void setAchievementNames(std::map<std::string, std::string> names) { names_ = std::move(names); }
    bool unlocked(const std::string& achievementId) const;
    int64_t bestScore(const std::string& boardId) const;

    static std::string achievementKey(const std::string& id) { return "gs.achievement." + id; }
    static std::string boardKey(const std::string& id) { return "gs.board." + id; }

private:
    std::function<engine::Store*()> store_;
    std::function<LocalNotifications*()> notifications_;
    std::map<std::string, std::string> names_;
    bool signedIn_ = false;
};

// Tests: says yes or no as told, may hold the sign-in answer back, and remembers every call.
class FakeGameServices : public GameServices {
public:
    void authenticate(Done done) override {
        ++authenticateCalls;
        if (holdAuthentication) {
            pending.push_back(std::move(done));
            return;
        }
        if (authenticationSucceeds) signedIn = true;
        if (done) done(authenticationSucceeds);
    }
    // Answers the held sign-in requests.
    void answer(bool ok) {
        auto waiting = std::move(pending);
        pending.clear();
        if (ok) signedIn = true;
        for (auto& d : waiting)
            if (d) d(ok);
    }
    bool authenticated() const override { return signedIn; }
    void signOut() override {
        signedIn = false;
        ++signOuts;
    }
    void reportProgress(const std::string& id, double percent, Done done) override {
        progress.push_back({id, percent});
        if (percent >= 100) announceUnlocked(id);
        if (done) done(reportsSucceed);
    }
    void reportScore(int64_t score, const std::string& board, Done done) override {
        scores.push_back({board, score});
        if (done) done(reportsSucceed);
    }

    struct Progress {
        std::string id;
        double percent;
    };
    struct Score {
        std::string board;
        int64_t score;
    };
    bool authenticationSucceeds = true;
    bool holdAuthentication = false;
    bool reportsSucceed = true;
    bool signedIn = false;
    int authenticateCalls = 0;
    int signOuts = 0;
    std::vector<Done> pending;
    std::vector<Progress> progress;
    std::vector<Score> scores;
};

}  // namespace platform
