#pragma once
// Getting a usable store file whatever state the disk is in. A damaged file is moved aside, never
// emptied in place; when nothing can be written, the game still runs on a store in memory.
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "engine/store/prefs_file.h"

namespace engine {

using StoreWarning = std::function<void(const std::string&)>;

// Never null. Each trouble met on the way is reported through `warn` in one message that names
// the file and, when it moved, where it went. `now` names the moved file.
std::unique_ptr<PrefsFile> openStoreFile(const std::string& path, const StoreWarning& warn,
                                         std::time_t now);

}  // namespace engine
