#include "platform/link_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace platform {

bool LinkOpener::allowed(const std::string& address) {
    static const std::string kScheme = "https://";
    if (address.compare(0, kScheme.size(), kScheme) != 0) return false;
    if (address.size() == kScheme.size() || address[kScheme.size()] == '/') return false;  // no host
    for (unsigned char c : address)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

bool LinkOpener::open(const std::string& address) {
    if (!allowed(address)) {
        refusedAddress(address);
        return false;
    }
    return openAllowed(address);
}

bool DesktopLinkOpener::openAllowed(const std::string& address) {
    const std::vector<std::string> argv = command(address);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, args[0], &files, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (err != 0) return false;
    // Reaped on the side, so the game goes on at once and leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace platform
