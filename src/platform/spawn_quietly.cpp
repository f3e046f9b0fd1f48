/*
 * Builds a null-terminated argument array over the caller's strings, points the child's three
 * standard streams at /dev/null and starts it without waiting for it to end.
 */
#include "platform/spawn_quietly.h"

#include <fcntl.h>
#include <spawn.h>

extern char** environ;

namespace platform {

std::optional<pid_t> spawnQuietly(const std::vector<std::string>& argv) {
    if (argv.empty()) return std::nullopt;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself and does not report through errno; pid is
    // meaningful only when that number is 0.
    const int err = posix_spawnp(&pid, args[0], &files, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (err != 0) return std::nullopt;
    return pid;
}

}  // namespace platform
