#pragma once
// Moving a store file out of the way without losing it.
#include <ctime>
#include <optional>
#include <string>

namespace engine {

// "<path>.damaged-YYYYMMDD-HHMMSS" in local time, with -1, -2, ... appended when that name is
// taken (by the file itself or by its write-ahead log).
std::string damagedName(const std::string& path, std::time_t when);

struct MoveAsideResult {
    std::optional<std::string> movedTo;  // where the main file went, if it moved
    std::string error;                   // empty when everything moved

    bool ok() const { return error.empty(); }
};

// Renames the file and its SQLite companions (-wal, -shm) so that they stay a usable pair
// under the new name: the log holds committed pages the old file may still need.
MoveAsideResult moveAside(const std::string& path, std::time_t when);

}  // namespace engine
