#pragma once
// Running a helper program for the desktop notifications: an argument vector, never a shell, so
// that no text of the game can be read as a command.
#include <chrono>
#include <string>
#include <vector>

namespace platform {

class CommandRunner {
public:
    static constexpr int kCouldNotStart = -1;
    static constexpr int kTimedOut = -2;

    virtual ~CommandRunner() = default;
    // Runs argv[0], looked up on PATH, with the rest as its arguments; its input and output go
    // nowhere. The exit status, kCouldNotStart, or kTimedOut once `timeout` has passed (the
    // program is then killed).
    virtual int run(const std::vector<std::string>& argv, std::chrono::milliseconds timeout) = 0;
    virtual bool onPath(const std::string& program) const = 0;
};

class SystemCommandRunner : public CommandRunner {
public:
    int run(const std::vector<std::string>& argv, std::chrono::milliseconds timeout) override;
    bool onPath(const std::string& program) const override;
};

}  // namespace platform
