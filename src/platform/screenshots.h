#pragma once
// Saving a picture of the screen (a developer aid), and where the app keeps its data.
#include <string>
#include <vector>

namespace platform {

class Screenshots {
public:
    virtual ~Screenshots() = default;
    // Draws the current frame at `scale` times the screen's resolution into a PNG file.
    virtual bool save(const std::string& path, int scale, std::string* error) = 0;
};

// Headless and tests: remembers what was asked.
class RecordingScreenshots : public Screenshots {
public:
    bool save(const std::string& path, int scale, std::string*) override {
        saved.push_back({path, scale});
        return true;
    }
    struct Shot {
        std::string path;
        int scale;
    };
    std::vector<Shot> saved;
};

struct AppPaths {
    std::string dataPath;  // the folder of the save file
};

}  // namespace platform
