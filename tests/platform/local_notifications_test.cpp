// Notifications that come after the game has quit: the argument vectors handed to systemd, the
// list of timers kept for the next run, and what happens when the desktop cannot do it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/local_notifications.h"

namespace {

namespace fs = std::filesystem;
using platform::CommandRunner;
using platform::DesktopNotifications;
using Argv = std::vector<std::string>;

// One folder per process and test, so runs from several build folders never share one.
std::string testName() {
    std::string n = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : n)
        if (c == '/') c = '_';
    return n;
}

// Runs nothing: records each command and answers with the status it is told.
class ScriptedRunner : public CommandRunner {
public:
    struct State {
        std::vector<Argv> ran;
        std::vector<std::string> missing;  // programs not on PATH
        int probeStatus = 0;
        int status = 0;
    };
    explicit ScriptedRunner(State& s) : s_(s) {}
    int run(const Argv& argv, std::chrono::milliseconds timeout) override {
        EXPECT_EQ(timeout, DesktopNotifications::kTimeout);
        s_.ran.push_back(argv);
        return argv == DesktopNotifications::probeCommand() ? s_.probeStatus : s_.status;
    }
    bool onPath(const std::string& program) const override {
        return std::find(s_.missing.begin(), s_.missing.end(), program) == s_.missing.end();
    }

private:
    State& s_;
};

class Desktop : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("maca-notif-" + std::to_string(getpid()) + "-" + testName());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        list_ = (dir_ / "podsetnici").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    DesktopNotifications make(const std::string& runId = "r1") {
        return DesktopNotifications(
            list_, [this](const std::string& l) { logged_.push_back(l); }, std::make_unique<ScriptedRunner>(state_),
            runId);
    }
    std::vector<std::string> remembered() const {
        std::vector<std::string> out;
        std::ifstream in(list_);
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }

    fs::path dir_;
    std::string list_;
    ScriptedRunner::State state_;
    std::vector<std::string> logged_;
};

TEST_F(Desktop, SchedulesATransientUserTimerRunningNotifySend) {
    auto n = make();
    EXPECT_TRUE(n.available());
    n.schedule(1800, "Maca", "Your kitty can barely keep her eyes open.");
    n.schedule(0, "Maca", "-5% sleep; $(rm -rf ~)");
    const Argv probe{"systemctl", "--user", "show-environment"};
    const Argv first{"systemd-run",
                     "--user",
                     "--on-active=1800s",
                     "--unit=maca-reminder-r1-0",
                     "--collect",
                     "notify-send",
                     "Maca",
                     "Your kitty can barely keep her eyes open."};
    // Never a shell, so the text stays a text; a leading dash is kept from reading as an option.
    const Argv second{"systemd-run", "--user",      "--on-active=1s", "--unit=maca-reminder-r1-1",
                      "--collect",   "notify-send", "Maca",           "\u2060-5% sleep; $(rm -rf ~)"};
    EXPECT_EQ(state_.ran, (std::vector<Argv>{probe, first, second}));
    EXPECT_EQ(remembered(), (std::vector<std::string>{"maca-reminder-r1-0", "maca-reminder-r1-1"}));
    EXPECT_TRUE(logged_.empty());
}

TEST_F(Desktop, TheNextRunWithdrawsTheRememberedTimersFirst) {
    make().schedule(60, "Maca", "a");
    state_.ran.clear();
    auto next = make("r2");
    next.cancelAll();
    EXPECT_EQ(state_.ran,
              (std::vector<Argv>{DesktopNotifications::probeCommand(),
                                 Argv{"systemctl", "--user", "stop", "maca-reminder-*"}}));
    EXPECT_FALSE(fs::exists(list_));
    state_.ran.clear();
    next.cancelAll();  // nothing left to withdraw: no process at all
    EXPECT_TRUE(state_.ran.empty());
}

TEST_F(Desktop, AFailedWithdrawalKeepsTheListForLater) {
    make().schedule(60, "Maca", "a");
    state_.status = 1;
    auto next = make("r2");
    next.cancelAll();
    EXPECT_EQ(remembered(), (std::vector<std::string>{"maca-reminder-r1-0"}));
    ASSERT_EQ(logged_.size(), 1u);
    EXPECT_NE(logged_[0].find("exited with status 1"), std::string::npos);
}

TEST_F(Desktop, WithoutAUserSessionItSaysSoOnceAndRunsNothingMore) {
    state_.probeStatus = 1;
    auto n = make();
    EXPECT_FALSE(n.available());
    n.cancelAll();
    n.schedule(60, "Maca", "a");
    n.schedule(60, "Maca", "b");
    EXPECT_EQ(state_.ran, (std::vector<Argv>{DesktopNotifications::probeCommand()}));
    ASSERT_EQ(logged_.size(), 1u);
    EXPECT_NE(logged_[0].find("no systemd user session"), std::string::npos);
}

TEST_F(Desktop, WithoutNotifySendItDoesNotEvenAsk) {
    state_.missing = {"notify-send"};
    auto n = make();
    n.schedule(60, "Maca", "a");
    EXPECT_FALSE(n.available());
    EXPECT_TRUE(state_.ran.empty());
    ASSERT_EQ(logged_.size(), 1u);
    EXPECT_NE(logged_[0].find("notify-send is not installed"), std::string::npos);
}

TEST_F(Desktop, AHungSystemdRunStopsEveryLaterAttempt) {
    auto n = make();
    state_.status = CommandRunner::kTimedOut;
    n.schedule(60, "Maca", "a");
    n.schedule(60, "Maca", "b");
    EXPECT_EQ(state_.ran.size(), 2u);  // the probe and the first timer only
    EXPECT_FALSE(n.available());
    // It may have made the timer before it hung, so the next run withdraws it.
    EXPECT_EQ(remembered(), (std::vector<std::string>{"maca-reminder-r1-0"}));
}

TEST(FakeNotifications, RecordsWhatIsPendingAndTheWithdrawals) {
    platform::FakeNotifications f;
    f.schedule(10, "Maca", "a");
    f.cancelAll();
    f.schedule(20, "Maca", "b");
    using S = platform::FakeNotifications::Scheduled;
    EXPECT_EQ(f.pending, (std::vector<S>{{20, "Maca", "b"}}));
    EXPECT_EQ(f.everScheduled, (std::vector<S>{{10, "Maca", "a"}, {20, "Maca", "b"}}));
    EXPECT_EQ(f.cancels, 1);
    EXPECT_TRUE(f.available());
}

// The real runner, on programs every Linux system has.
TEST(SystemCommandRunner, GivesTheExitStatusAndKillsWhatOverrunsItsTime) {
    platform::SystemCommandRunner r;
    using namespace std::chrono_literals;
    EXPECT_EQ(r.run({"true"}, 2000ms), 0);
    EXPECT_EQ(r.run({"sh", "-c", "exit 3"}, 2000ms), 3);
    EXPECT_EQ(r.run({"maca-no-such-program"}, 2000ms), CommandRunner::kCouldNotStart);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(r.run({"sleep", "10"}, 100ms), CommandRunner::kTimedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_TRUE(r.onPath("sh"));
    EXPECT_FALSE(r.onPath("maca-no-such-program"));
}

}  // namespace
