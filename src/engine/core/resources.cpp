#include "engine/core/resources.h"

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <atomic>
#include <sstream>
#include <thread>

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

namespace engine {

void Resources::prefetchClips(const std::vector<std::string>& paths) {
    std::vector<std::pair<std::string, std::string>> todo;  // resource path, file
    for (const auto& p : paths) {
        if (clips_.count(p)) continue;
        bool queued = false;
        for (auto& t : todo) queued = queued || t.first == p;
        if (queued) continue;
        if (auto full = locate(p)) todo.emplace_back(p, *full);
    }
    if (todo.size() < 2) return;
    const unsigned workers = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), 8));
    std::vector<std::shared_ptr<AudioClip>> done(todo.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < todo.size(); i = next++) {
            try {
                done[i] = std::make_shared<AudioClip>(loadSound(todo[i].second));
            } catch (const std::exception&) {
                // clip() loads it again and reports the error where it is used
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned k = 1; k < workers; ++k) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    for (std::size_t i = 0; i < todo.size(); ++i)
        if (done[i]) {
            if (done[i]->name.empty()) done[i]->name = todo[i].first;
            clips_[todo[i].first] = done[i];
        }
}

}  // namespace engine
