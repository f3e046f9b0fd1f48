#pragma once
#include <string>
#include <vector>

#include "harness/game_host.h"

namespace app {

struct WindowedOptions {
    std::string script;  // with --shot: play this script in the window first
    std::string shot;    // save a screenshot here at the end and exit
    bool fullscreen = false;
    std::vector<std::string> fonts;
    double frameStats = 0;  // play this many seconds, then print frame times and quit
};

// Plays the game in a window until it quits. Returns the process exit code.
int runWindowed(const harness::HostOptions& host, const WindowedOptions& options);

}  // namespace app
