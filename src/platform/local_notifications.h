#pragma once
// Notifications the device shows later, after the game has quit (the reminders).
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/local_notifications_spawn.h"

namespace platform {

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    // Withdraws every notification scheduled earlier that has not been shown yet, also those of
    // an earlier run of the game.
    virtual void cancelAll() = 0;
    virtual void schedule(int64_t delaySeconds, const std::string& title, const std::string& text) = 0;
    virtual bool available() const = 0;
};

// Tests: remembers what was asked.
class FakeNotifications : public LocalNotifications {
public:
    struct Scheduled {
        int64_t delaySeconds;
        std::string title;
        std::string text;
        friend bool operator==(const Scheduled&, const Scheduled&) = default;
    };

    void cancelAll() override {
        ++cancels;
        pending.clear();
    }
    void schedule(int64_t delaySeconds, const std::string& title, const std::string& text) override {
        pending.push_back({delaySeconds, title, text});
        everScheduled.push_back(pending.back());
    }
    bool available() const override { return isAvailable; }

    std::vector<Scheduled> pending;        // scheduled since the last cancelAll
    std::vector<Scheduled> everScheduled;  // all of them, in order
    int cancels = 0;
    bool isAvailable = true;
};

// The Linux desktop: each notification is a transient systemd user timer that runs notify-send,
// so it still comes after the game has quit. The names of the timers made are kept in a small
// file (next to the save file) so that the next run can withdraw them.
class DesktopNotifications : public LocalNotifications {
public:
    using LogLine = std::function<void(const std::string&)>;

    // `unitListPath`: the file that remembers the timers. `logLine` hears, once, that reminders
    // cannot be shown on this machine, and of the first failure to schedule or withdraw one.
    // `runId` goes into the timers' names ("maca-reminder-<runId>-<k>"); by default the seconds
    // since 1970, so that a run never asks for a name an earlier run may still hold.
    DesktopNotifications(std::string unitListPath, LogLine logLine = {},
                         std::unique_ptr<CommandRunner> runner = std::make_unique<SystemCommandRunner>(),
                         std::string runId = {});

    void cancelAll() override;
    void schedule(int64_t delaySeconds, const std::string& title, const std::string& text) override;
    // Asks once whether systemd-run can reach a user manager and notify-send is installed.
    bool available() const override;

    // A hung systemd-run or systemctl must not hold up the quit.
    static constexpr std::chrono::milliseconds kTimeout{2000};

    static std::vector<std::string> scheduleCommand(int64_t delaySeconds, const std::string& unit,
                                                    const std::string& title, const std::string& text);
    static std::vector<std::string> cancelCommand();
    static std::vector<std::string> probeCommand();

private:
    int run(const std::vector<std::string>& argv) const;
    std::vector<std::string> rememberedUnits() const;
    bool writeUnits(const std::vector<std::string>& units) const;
    void sayFailureOnce(const std::string& line);

    std::string unitListPath_;
    LogLine logLine_;
    std::unique_ptr<CommandRunner> runner_;
    std::string runId_;
    int nextUnit_ = 0;
    mutable int availability_ = -1;  // -1: not asked yet
    mutable bool hung_ = false;      // a helper ran out of time: try nothing more this run
    bool saidFailure_ = false;
};

}  // namespace platform
