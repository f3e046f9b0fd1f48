#include "engine/core/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

}  // namespace engine
#include "engine/synth/load_sound.h"
namespace engine {

bool Resources::safeRelative(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    std::filesystem::path p(path);
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

std::optional<std::string> Resources::locate(const std::string& path, std::initializer_list<const char*> exts) const {
    if (!safeRelative(path)) return std::nullopt;
    for (const char* ext : exts) {
        std::filesystem::path full = std::filesystem::path(root_) / (path + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(full, ec)) return full.string();
    }
    return std::nullopt;
}

std::optional<std::string> Resources::readText(const std::string& path, std::initializer_list<const char*> exts) {
    auto full = locate(path, exts);
    if (!full) return std::nullopt;
    auto it = cache_.find(*full);
    if (it != cache_.end()) return it->second;
    std::ifstream in(*full, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return cache_[*full] = ss.str();
}

std::shared_ptr<const AudioClip> Resources::clip(const std::string& path, std::string* error) {
    auto it = clips_.find(path);
    if (it != clips_.end()) return it->second;
    auto full = locate(path);
    if (!full) {
        if (error) *error = path + ": sound not found under " + root_;
        return nullptr;
    }
    try {
        auto c = std::make_shared<AudioClip>(loadSound(*full));
        if (c->name.empty()) c->name = path;
        clips_[path] = c;
        return c;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}

}  // namespace engine
