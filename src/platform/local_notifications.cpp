#include "platform/local_notifications.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

constexpr const char* kUnitPrefix = "maca-reminder-";

// notify-send would take a text that opens with a dash for an option; an invisible word joiner
// in front keeps it a text.
std::string notOption(const std::string& s) { return !s.empty() && s[0] == '-' ? "\u2060" + s : s; }

std::string describe(int rc) {
    if (rc == CommandRunner::kCouldNotStart) return "could not be started";
    if (rc == CommandRunner::kTimedOut) return "did not answer in time";
    return "exited with status " + std::to_string(rc);
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::string unitListPath, LogLine logLine,
                                           std::unique_ptr<CommandRunner> runner, std::string runId)
    : unitListPath_(std::move(unitListPath)), logLine_(std::move(logLine)), runner_(std::move(runner)),
      runId_(runId.empty() ? std::to_string(std::time(nullptr)) : std::move(runId)) {}

std::vector<std::string> DesktopNotifications::scheduleCommand(int64_t delaySeconds, const std::string& unit,
                                                               const std::string& title, const std::string& text) {
    // A delay of nothing or less still has to come after the game has gone.
    const int64_t after = std::max<int64_t>(delaySeconds, 1);
    return {"systemd-run",    "--user",       "--on-active=" + std::to_string(after) + "s",
            "--unit=" + unit, "--collect",    "notify-send",
            notOption(title), notOption(text)};
}

std::vector<std::string> DesktopNotifications::cancelCommand() {
    // The pattern reaches only timers that are still loaded, and every one of ours, even those
    // of a run whose list of names was lost.
    return {"systemctl", "--user", "stop", std::string(kUnitPrefix) + "*"};
}

std::vector<std::string> DesktopNotifications::probeCommand() { return {"systemctl", "--user", "show-environment"}; }

int DesktopNotifications::run(const std::vector<std::string>& argv) const {
    if (hung_) return CommandRunner::kTimedOut;
    const int rc = runner_->run(argv, kTimeout);
    if (rc == CommandRunner::kTimedOut) hung_ = true;
    return rc;
}

bool DesktopNotifications::available() const {
    if (availability_ < 0) {
        std::string missing;
        for (const char* program : {"systemd-run", "systemctl", "notify-send"})
            if (missing.empty() && !runner_->onPath(program)) missing = program;
        const int rc = missing.empty() ? run(probeCommand()) : CommandRunner::kCouldNotStart;
        availability_ = missing.empty() && rc == 0 ? 1 : 0;
        if (!availability_ && logLine_) {
            logLine_(missing.empty() ? "reminders are off on this desktop: no systemd user session (systemctl --user " +
                             describe(rc) + ")"
                                     : "reminders are off on this desktop: " + missing + " is not installed");
        }
    }
    return availability_ == 1 && !hung_;
}

void DesktopNotifications::sayFailureOnce(const std::string& line) {
    if (saidFailure_) return;
    saidFailure_ = true;
    if (logLine_) logLine_(line);
}

std::vector<std::string> DesktopNotifications::rememberedUnits() const {
    std::vector<std::string> units;
    std::ifstream in(unitListPath_);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(kUnitPrefix, 0) == 0) units.push_back(line);
    return units;
}

bool DesktopNotifications::writeUnits(const std::vector<std::string>& units) const {
    // Written aside and moved into place, so that a crash leaves the old list or the new one.
    const std::string temp = unitListPath_ + ".new";
    {
        std::ofstream out(temp, std::ios::trunc);
        for (const auto& u : units) out << u << '\n';
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, unitListPath_, ec);
    return !ec;
}

void DesktopNotifications::cancelAll() {
    if (rememberedUnits().empty() || !available()) return;
    const int rc = run(cancelCommand());
    if (rc != 0) {
        sayFailureOnce("could not withdraw the earlier reminders: systemctl " + describe(rc));
        return;
    }
    std::error_code ec;
    std::filesystem::remove(unitListPath_, ec);
}

void DesktopNotifications::schedule(int64_t delaySeconds, const std::string& title, const std::string& text) {
    if (!available()) return;
    const std::string unit = kUnitPrefix + runId_ + "-" + std::to_string(nextUnit_++);
    const int rc = run(scheduleCommand(delaySeconds, unit, title, text));
    // A systemd-run that hung may still have made its timer, so that one is remembered too.
    if (rc == 0 || rc == CommandRunner::kTimedOut) {
        auto units = rememberedUnits();
        units.push_back(unit);
        if (!writeUnits(units)) sayFailureOnce("could not write the list of reminders " + unitListPath_);
    }
    if (rc != 0) sayFailureOnce("could not schedule a reminder: systemd-run " + describe(rc));
}

}  // namespace platform
