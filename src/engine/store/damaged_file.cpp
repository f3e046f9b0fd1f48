/*
 * Renames a store file and its log files to one free, timestamped name. moveAside asks damagedName
 * for the target, then moves the main file and each companion, stopping at the first failure.
 */
#include "engine/store/damaged_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

const char* const kCompanions[] = {"-wal", "-shm"};

// On POSIX a rename silently replaces an existing target, so the companions' names must be free as
// well. symlink_status does not follow links, so a dangling link also counts as taken.
bool taken(const std::string& name) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(name, ec))) return true;
    for (const char* suffix : kCompanions)
        if (fs::exists(fs::symlink_status(name + suffix, ec))) return true;
    return false;
}

}  // namespace

std::string damagedName(const std::string& path, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    const std::string base = path + ".damaged-" + stamp;
    std::string name = base;
    // With base and base-1 taken, the result ends in -2.
    for (int n = 1; taken(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

MoveAsideResult moveAside(const std::string& path, std::time_t when) {
    const std::string target = damagedName(path, when);
    std::error_code ec;
    bool movedAny = false;
    // A missing main file is no error; leftover companions still move.
    if (fs::exists(fs::symlink_status(path, ec))) {
        fs::rename(path, target, ec);
        if (ec) return {std::nullopt, ec.message()};
        movedAny = true;
    }
    // If -wal cannot be moved, -shm stays too, and movedTo still names the target when the main
    // file has already gone there.
    for (const char* suffix : kCompanions) {
        const std::string companion = path + suffix;
        if (!fs::exists(fs::symlink_status(companion, ec))) continue;
        fs::rename(companion, target + suffix, ec);
        // Never deleted instead: the log may hold the only copy of committed pages. The caller
        // must not start a fresh store next to it either, or SQLite could replay it there.
        if (ec)
            return {movedAny ? std::optional(target) : std::nullopt,
                    "could not move " + companion + ": " + ec.message()};
        movedAny = true;
    }
    if (!movedAny) return {std::nullopt, "nothing to move"};
    return {target, {}};
}

}  // namespace engine
