/*
 * Decides what a store runs on: the file at the path, a fresh file, or a memory database. The
 * second field of the result tells Store how to go on: nullopt means load from the returned file
 * and stay with it, a map means start from these values and keep trying the path. openStoreFile
 * makes the folder, then looks for an existing file, then for a leftover log, and creates a file
 * only when neither is there. retryStoreFile takes the same steps later, without warnings and
 * without moving anything aside.
 */
#include "engine/store/store_opener.h"

#include <filesystem>
#include <system_error>

#include "engine/store/damaged_file.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// symlink_status does not follow links, so a link whose target is gone still counts as present. A
// lookup error lands in ec instead of being thrown.
bool present(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

OpenedStoreFile inMemory(const StoreWarning& warn, const std::string& message) {
    warn(message + "; this session's progress is kept in memory only");
    // With nullopt, Store does not wait for the file, so its commits stay in memory.
    return {PrefsFile::create(":memory:").file, std::nullopt};
}

// Nothing to lose yet: the game starts in memory and makes the file as soon as it can.
OpenedStoreFile waitingForNewFile(const StoreWarning& warn, const std::string& message) {
    warn(message + "; keeping this session's progress in memory and trying again every " +
         std::to_string(static_cast<int>(kStoreRetrySeconds)) + " seconds");
    // The empty map is not the same as nullopt: it makes Store call retryStoreFile from later
    // commits.
    return {PrefsFile::create(":memory:").file, std::unordered_map<std::string, StoreValue>{}};
}

OpenedStoreFile unavailable(const std::string& path, const std::string& reason, const StoreWarning& warn) {
    // The reason is compared as text and must match what openExisting returns; a mismatch changes
    // only the wording of the warning.
    const std::string what = reason == "it is read-only" ? "store file " + path + " is read-only"
                                                         : "cannot use store file " + path + " now (" + reason + ")";
    std::unordered_map<std::string, StoreValue> held;
    const PrefsFile::ReadResult read = PrefsFile::peek(path, held);
    // Without the saved values, a later retry would write a session that started from nothing over
    // the saved game, so this case gives up on the file.
    if (read.error)
        return inMemory(warn,
                        what +
                            "; the saved game is left as it is, for the next start, and"
                            " cannot even be read now (" +
                            *read.error + ")");
    warn(what +
         "; the saved game is left as it is. Playing on from it in memory, trying the file"
         " again every " +
         std::to_string(static_cast<int>(kStoreRetrySeconds)) + " seconds to save there");
    // Store takes these as its values without marking them dirty, so a later commit to the file
    // carries only what changed since.
    return {PrefsFile::create(":memory:").file, std::move(held)};
}

OpenedStoreFile replaceDamaged(const std::string& path, const std::string& problem, const StoreWarning& warn,
                               std::time_t now) {
    const std::string what = "store file " + path + " is damaged (" + problem + ")";
    const MoveAsideResult moved = moveAside(path, now);
    // Nothing is created at the path unless the move succeeded. A failed move can still name a
    // target, which the warning then passes on.
    if (!moved.ok()) {
        std::string message = what;
        if (moved.movedTo) message += "; moved it to " + *moved.movedTo + ",";
        return inMemory(warn, message + " but could not move it aside: " + moved.error);
    }
    auto fresh = PrefsFile::create(path);
    if (!fresh.file)
        return inMemory(
            warn,
            what + "; moved it to " + *moved.movedTo + " but cannot start a fresh store there (" + fresh.reason + ")");
    warn(what + "; moved it to " + *moved.movedTo + " and started a fresh store");
    return {std::move(fresh.file), std::nullopt};
}

// Returns the problem, so nullopt means success. A bare file name has no parent folder and needs
// none; a folder that already exists is no error.
std::optional<std::string> makeFolder(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) return std::nullopt;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return "cannot create the store folder " + folder.string() + " (" + ec.message() + ")";
    return std::nullopt;
}

}  // namespace

OpenedStoreFile openStoreFile(const std::string& path, const StoreWarning& warn, std::time_t now) {
    // Tested first, since the steps below would treat the name as a file on disk.
    if (path == ":memory:") return {PrefsFile::create(path).file, std::nullopt};

    if (auto problem = makeFolder(path)) return waitingForNewFile(warn, *problem);

    if (present(path)) {
        auto opened = PrefsFile::openExisting(path);
        // Each status returns, so the code after this block runs only when nothing is at the path.
        switch (opened.status) {
            case PrefsFile::Status::Ok: return {std::move(opened.file), std::nullopt};
            case PrefsFile::Status::Unavailable: return unavailable(path, opened.reason, warn);
            case PrefsFile::Status::Damaged: return replaceDamaged(path, opened.reason, warn, now);
        }
    }
    // A log whose database is gone would be replayed into a new file of the same name.
    if (present(path + "-wal")) return replaceDamaged(path, "a write-ahead log without its database", warn, now);

    auto fresh = PrefsFile::create(path);
    if (!fresh.file) return waitingForNewFile(warn, "cannot create store file " + path + " (" + fresh.reason + ")");
    return {std::move(fresh.file), std::nullopt};
}

std::unique_ptr<PrefsFile> retryStoreFile(const std::string& path) {
    // A value here is an error message, so true means failure. Null tells the caller to stay in
    // memory and try again later.
    if (makeFolder(path)) return nullptr;
    if (present(path)) {
        auto opened = PrefsFile::openExisting(path);
        // A file found damaged at this point also gives null and is left in place.
        return opened.status == PrefsFile::Status::Ok ? std::move(opened.file) : nullptr;
    }
    if (present(path + "-wal")) return nullptr;
    return PrefsFile::create(path).file;
}

}  // namespace engine
