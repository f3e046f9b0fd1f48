#pragma once
// Resources by path below the assets folder ("Lokalizacija/Engleski" finds ".xml" too).
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/synth/audio_clip.h"

namespace engine {

class Resources {
public:
    explicit Resources(std::string root = {}) : root_(std::move(root)) {}
    const std::string& root() const { return root_; }
    void setRoot(std::string r) {
        root_ = std::move(r);
        cache_.clear();
        clips_.clear();
    }

    // Full file path for a resource path, trying the extensions given; nullopt when absent
    // or when the path would leave the assets folder.
    std::optional<std::string> locate(const std::string& path, std::initializer_list<const char*> exts = {""}) const;
    std::optional<std::string> readText(const std::string& path, std::initializer_list<const char*> exts = {""});
    bool exists(const std::string& path, std::initializer_list<const char*> exts = {""}) const {
        return locate(path, exts).has_value();
    }
    // A sound by path (recipe .json, .wav or .ogg), rendered once and shared. Null and an
    // error message when it cannot be loaded.
    std::shared_ptr<const AudioClip> clip(const std::string& path, std::string* error = nullptr);
    // The clip when it is already made (by this or an earlier load in the process), else null;
    // never renders and never waits.
    std::shared_ptr<const AudioClip> readyClip(const std::string& path);
    // Renders the sounds not loaded yet side by side, so a scene with many recipes loads fast.
    // Failures are left for clip() to report.
    void prefetchClips(const std::vector<std::string>& paths);
    // Starts making these sounds on background threads and returns at once; clip() waits for
    // one that is not done yet.
    void renderInBackground(const std::vector<std::string>& paths);
    void putClip(const std::string& path, std::shared_ptr<const AudioClip> c) { clips_[path] = std::move(c); }
    // A text that readText gives for this path instead of the file's (a test's own configuration).
    void putText(const std::string& path, std::string text) { given_[path] = std::move(text); }

    static bool safeRelative(const std::string& path);

private:
    std::string root_;
    std::unordered_map<std::string, std::string> cache_;
    std::unordered_map<std::string, std::string> given_;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace engine
