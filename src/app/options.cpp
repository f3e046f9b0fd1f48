/*
 * Turns the command line into an Options value in one pass from left to right, and holds the help
 * and version texts. Each argument is compared with the known names; a flag sets a bool, and an
 * option with a value takes the next argument through one shared helper. The first problem ends
 * the pass, so later arguments are not looked at. Numbers are checked here, but paths are copied
 * as given and no file is opened. A repeated option overwrites its earlier value, except --font,
 * which collects.
 */
#include "app/options.h"

#include <cstdio>
#include <cstdlib>

#ifndef MACA_VERSION
// Used when the build defines no version. It has to be a string literal, because versionText()
// joins it to its neighbours at compile time.
#define MACA_VERSION "unknown"
#endif

namespace app {

// Kept in step with parseOptions() by hand: a new option needs a branch there and a line here. The
// default size is also written out here, apart from the one in Options.
const char* usage() {
    return "Usage: maca [OPTION]...\n"
           "Look after Maca, a cat in her little house, in a window.\n"
           "\n"
           "Playing:\n"
           "  --store PATH        the save file (default $XDG_DATA_HOME/maca/maca.db,\n"
           "                      or ~/.local/share/maca/maca.db)\n"
           "  --size WxH          window size in pixels (default 540x960)\n"
           "  --fullscreen        start in full screen (F11 switches)\n"
           "  --font FILE         try this font file first (may be given more than once)\n"
           "  --assets DIR        the game's assets (default: the installed ones, share/maca\n"
           "                      beside the program's prefix)\n"
           "  --seed N            seed of the random source\n"
           "  --verbose           print the game's log lines to stderr\n"
           "\n"
           "Checking and scripting:\n"
           "  --headless --script FILE        run an automation script without a window\n"
           "  --shot FILE.png [--script FILE] play the script (or two seconds) in the window,\n"
           "                                  save a screenshot, exit\n"
           "  --fresh-store       delete the save file first (for scripted checks)\n"
           "  --record-audio FILE.wav  (with --headless) write what the game played\n"
           "  --frame-stats S [--script FILE]  play S seconds in the window (after the script,\n"
           "                      when one is given), print frame times, quit\n"
           "  --render-sound IN.json OUT.wav  render a sound recipe to a WAV file\n"
           "\n"
           "  --help              print this help and exit\n"
           "  --version           print the version and exit\n"
           "\n"
           "Keys: mouse = finger, Escape or Backspace = back, F11 = full screen.\n"
           "Fonts come from fontconfig (fonts-noto-core, fonts-wqy-microhei). Reminders need\n"
           "notify-send (libnotify-bin). With no display, use --headless.\n";
}

const char* versionText() {
    return "maca " MACA_VERSION
           "\n"
           "A virtual-pet game by the Maca team.\n";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    // Takes the argument after a flag and moves the loop's own index onto it, so the loop doesn't
    // read the value as an option. For "maca --seed 7", i goes from 1 to 2, "7" is returned and
    // the loop ends at 3. With nothing after the flag, error is filled and the caller only has to
    // return.
    auto value = [&](int& i, const std::string& flag) -> std::optional<std::string> {
        if (i + 1 >= argc) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        return std::string(argv[++i]);
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--headless") o.headless = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--fresh-store") o.freshStore = true;
        else if (a == "--record-audio") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            o.recordAudio = *v;
        } else if (a == "--help" || a == "-h") {
            error = "help";
            return std::nullopt;
        } else if (a == "--version") {
            error = "version";
            return std::nullopt;
        } else if (a == "--script") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            o.script = *v;
        } else if (a == "--shot") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            o.shot = *v;
        } else if (a == "--store") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            o.store = *v;
        } else if (a == "--assets") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            o.assets = *v;
        } else if (a == "--frame-stats") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            char* end = nullptr;
            o.frameStats = std::strtod(v->c_str(), &end);
            // The whole text must be a number: "5s" stops at the s and is refused. Written as !(x
            // > 0) rather than x <= 0 so that NaN, which strtod accepts, is refused along with
            // zero and negatives.
            if (!end || *end || !(o.frameStats > 0)) {
                error = "--frame-stats needs a number of seconds";
                return std::nullopt;
            }
        } else if (a == "--font") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            o.fonts.push_back(*v);
        } else if (a == "--seed") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            char* end = nullptr;
            o.seed = std::strtoull(v->c_str(), &end, 10);
            if (!end || *end) {
                error = "--seed needs a whole number";
                return std::nullopt;
            }
            // Tells an explicit --seed 0 from no seed at all, since both leave seed at 0.
            o.seedGiven = true;
        } else if (a == "--size") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            int w = 0, h = 0;
            char x = 0;
            // All three parts must be read: "540x960" gives 540, 'x' and 960, while "540" gives
            // one and fails. Both limits are inclusive, so 64x64 and 8192x8192 pass.
            if (std::sscanf(v->c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 64 || h < 64 ||
                w > 8192 || h > 8192) {
                error = "--size needs WIDTHxHEIGHT, e.g. 540x960";
                return std::nullopt;
            }
            o.size = {static_cast<float>(w), static_cast<float>(h)};
        } else if (a == "--render-sound") {
            auto in = value(i, a);
            if (!in) return std::nullopt;
            // A second call moves on one more argument, so this option uses up three in all.
            auto out = value(i, a);
            if (!out) return std::nullopt;
            o.renderSound = *in;
            o.renderSoundOut = *out;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // Checked after the loop so that --headless and --script may come in either order.
    if (o.headless && o.script.empty()) {
        error = "--headless needs --script FILE";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
