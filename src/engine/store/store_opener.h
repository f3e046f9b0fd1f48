#pragma once
// Getting a usable store file whatever state the disk is in. Only a file whose bytes are wrong is
// moved aside, never emptied in place; a sound file that cannot be used now (a full disk, an I/O
// error, a read-only file, a lock held by another copy of the game) is left where it is, and the
// game plays on in memory from what it holds until the file can be used again.
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/store/prefs_file.h"

namespace engine {

using StoreWarning = std::function<void(const std::string&)>;

// How often a store in memory tries its file again, in seconds of real time.
inline constexpr double kStoreRetrySeconds = 10.0;

struct OpenedStoreFile {
    std::unique_ptr<PrefsFile> file;  // never null: the file, or a store in memory
    // Set when `file` is in memory but the file at the path is to be tried again later: what the
    // file held (read without writing to it), or nothing when there was no file yet. Whatever
    // the game changes from here on belongs on top of exactly that.
    std::optional<std::unordered_map<std::string, StoreValue>> waitingFor;
};

// Each trouble met on the way is reported through `warn` in one message that names the file and,
// when it moved, where it went. `now` names the moved file.
OpenedStoreFile openStoreFile(const std::string& path, const StoreWarning& warn, std::time_t now);

// One quiet new try at a file that could not be used: the file, or null when it still cannot be
// used (or no longer looks like the file it was; the next start will see to it).
std::unique_ptr<PrefsFile> retryStoreFile(const std::string& path);

}  // namespace engine
