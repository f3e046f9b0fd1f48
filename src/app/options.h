#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace app {

struct Options {
    bool headless = false;
    std::string script;
    std::string shot;
    std::string store;
    std::string assets;
    std::string renderSound, renderSoundOut;  // --render-sound IN OUT
    std::string recordAudio;                  // --record-audio FILE.wav: headless runs write what the game played
    bool freshStore = false;
    bool verbose = false;
    bool fullscreen = false;
    double frameStats = 0;  // --frame-stats SECONDS: play that long, then print frame times and quit
    uint64_t seed = 0;
    bool seedGiven = false;
    engine::Vec2 size{540, 960};
    std::vector<std::string> fonts;
};

// Parses the command line; on a mistake returns nullopt and fills `error`. --help and --version
// also return nullopt, with `error` "help" or "version": the caller prints and exits with 0.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
const char* usage();
const char* versionText();

}  // namespace app
