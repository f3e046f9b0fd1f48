#pragma once
// Starts a program found on the PATH with an argument vector (never through a shell), its
// input and output on /dev/null.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The child's pid, or nothing when it could not be started.
std::optional<pid_t> spawnQuietly(const std::vector<std::string>& argv);

}  // namespace platform
