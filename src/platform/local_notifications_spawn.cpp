/*
 * Starts helper programs through spawnQuietly and turns their end into one int, and searches PATH
 * for them. run keeps hold of the child until it is reaped or waitpid fails, so a finished or
 * killed helper leaves no zombie.
 */
#include "platform/local_notifications_spawn.h"

#include "platform/spawn_quietly.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <thread>

namespace platform {

int SystemCommandRunner::run(const std::vector<std::string>& argv, std::chrono::milliseconds timeout) {
    const std::optional<pid_t> child = spawnQuietly(argv);
    if (!child) return kCouldNotStart;
    const pid_t pid = *child;

    // Polled rather than waited on, so that the deadline holds without signals or threads.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    auto pause = std::chrono::milliseconds(1);
    while (true) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            // A child ended by a signal has no exit status, so it is reported like one that never
            // started.
            return WIFEXITED(status) ? WEXITSTATUS(status) : kCouldNotStart;
        }
        if (done < 0 && errno != EINTR) return kCouldNotStart;
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            // SIGKILL cannot be caught, so this blocking wait is short; it reaps the child.
            waitpid(pid, &status, 0);
            return kTimedOut;
        }
        std::this_thread::sleep_for(pause);
        // Sleeps grow 1, 2, 4, 8, 16, then stay at 20 ms.
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

bool SystemCommandRunner::onPath(const std::string& program) const {
    if (program.empty()) return false;
    if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    // With <=, a trailing colon still yields its empty entry, meaning the current directory:
    // "/bin:" tries /bin, then ".".
    while (start <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        std::string candidate = end > start ? dirs.substr(start, end - start) : std::string(".");
        candidate += '/';
        candidate += program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace platform
