#include "engine/store/store_opener.h"

#include <filesystem>
#include <system_error>

#include "engine/store/damaged_file.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool present(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

std::unique_ptr<PrefsFile> inMemory(const StoreWarning& warn, const std::string& message) {
    warn(message + "; this session's progress is kept in memory only");
    return PrefsFile::create(":memory:").file;
}

std::unique_ptr<PrefsFile> replaceDamaged(const std::string& path, const std::string& problem,
                                          const StoreWarning& warn, std::time_t now) {
    const std::string what = "store file " + path + " is damaged or unreadable (" + problem + ")";
    const MoveAsideResult moved = moveAside(path, now);
    if (!moved.ok()) {
        std::string message = what;
        if (moved.movedTo) message += "; moved it to " + *moved.movedTo + ",";
        return inMemory(warn, message + " but could not move it aside: " + moved.error);
    }
    auto fresh = PrefsFile::create(path);
    if (!fresh.file)
        return inMemory(warn, what + "; moved it to " + *moved.movedTo +
                                  " but cannot start a fresh store there (" + fresh.reason + ")");
    warn(what + "; moved it to " + *moved.movedTo + " and started a fresh store");
    return std::move(fresh.file);
}

}  // namespace

std::unique_ptr<PrefsFile> openStoreFile(const std::string& path, const StoreWarning& warn,
                                         std::time_t now) {
    if (path == ":memory:") return PrefsFile::create(path).file;

    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec)
            return inMemory(warn, "cannot create the store folder " + folder.string() + " (" +
                                      ec.message() + ")");
    }

    if (present(path)) {
        auto opened = PrefsFile::openExisting(path);
        switch (opened.status) {
            case PrefsFile::Status::Ok:
                return std::move(opened.file);
            case PrefsFile::Status::Unavailable:
                return inMemory(warn, "cannot use store file " + path + " (" + opened.reason +
                                          "); it is left as it is");
            case PrefsFile::Status::Damaged:
                return replaceDamaged(path, opened.reason, warn, now);
        }
    }
    // A log whose database is gone would be replayed into a new file of the same name.
    if (present(path + "-wal"))
        return replaceDamaged(path, "a write-ahead log without its database", warn, now);

    auto fresh = PrefsFile::create(path);
    if (!fresh.file) return inMemory(warn, "cannot create store file " + path + " (" + fresh.reason + ")");
    return std::move(fresh.file);
}

}  // namespace engine
