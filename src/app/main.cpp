// maca: the game. Picks the front end: the window (SFML) or the headless script runner.
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/options.h"
#include "app/windowed.h"
#include "engine/store/store_path.h"
#include "engine/synth/load_sound.h"
#include "engine/synth/wav_file.h"
#include "harness/game_host.h"
#include "harness/script_runner.h"

#ifndef MACA_SOURCE_ASSETS
#define MACA_SOURCE_ASSETS "assets"
#endif

namespace {

// The assets folder: the one given, else the installed one beside the binary's prefix
// (PREFIX/bin/maca reads PREFIX/share/maca), else one beside a binary run from its build folder,
// else the source tree the binary was built from. Empty when none holds the game.
std::string findAssets(const std::string& given, const char* argv0) {
    if (!given.empty()) return given;
    namespace fs = std::filesystem;
    std::error_code ec;
    // /proc/self/exe names the binary however it was started (from PATH, a link, a menu entry).
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::canonical(argv0, ec);
    const fs::path bin = exe.parent_path();
    for (fs::path p : {bin.parent_path() / "share" / "maca", bin / "assets", bin.parent_path() / "assets",
                       fs::path(MACA_SOURCE_ASSETS)})
        if (fs::is_regular_file(p / "project.json", ec)) return p.string();
    return {};
}

int runHeadless(const app::Options& o, harness::HostOptions h) {
    platform::FakeClock clock(platform::SystemClock().now());
    h.waitForLoads = true;
    harness::GameHost host(h, clock);
    harness::Driver driver(host, [&host](double dt) { host.frame(dt); });
    harness::ScriptRunner runner(driver, clock, std::cout);
    if (!o.recordAudio.empty()) runner.recordFrom(o.recordAudio);
    const bool ok = runner.runFile(o.script);
    std::string err;
    if (!o.recordAudio.empty() && !host.soundRecorder().stop(&err))
        std::cerr << "maca: --record-audio: " << err << "\n";
    if (!ok) {
        std::cerr << "maca: script failed: " << runner.error() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto opts = app::parseOptions(argc, argv, error);
    if (!opts) {
        if (error == "help") {
            std::cout << app::usage();
            return 0;
        }
        if (error == "version") {
            std::cout << app::versionText();
            return 0;
        }
        std::cerr << "maca: " << error << "\n" << app::usage();
        return 2;
    }
    const app::Options& o = *opts;
    if (!o.renderSound.empty()) {
        try {
            engine::AudioClip clip = engine::loadSound(o.renderSound);
            if (!engine::writeWav(o.renderSoundOut, clip)) {
                std::cerr << "maca: cannot write " << o.renderSoundOut << "\n";
                return 1;
            }
            return 0;
        } catch (const std::exception& e) {
            std::cerr << "maca: " << e.what() << "\n";
            return 1;
        }
    }

    harness::HostOptions h;
    h.assets = findAssets(o.assets, argv[0]);
    if (h.assets.empty()) {
        std::cerr << "maca: cannot find the game's assets (looked beside the program and in " << MACA_SOURCE_ASSETS
                  << "); give the folder with --assets DIR\n";
        return 1;
    }
    if (o.verbose) std::cerr << "maca: assets in " << h.assets << "\n";
    h.storePath = o.store.empty() ? engine::defaultStorePath() : o.store;
    h.screen = o.size;
    h.verbose = o.verbose;
    // A script stops at a message nobody answers; the game played by hand logs it once.
    h.strictMessages = o.headless || !o.script.empty();
    if (o.seedGiven) h.seed = o.seed;
    if (o.freshStore && h.storePath != ":memory:") {
        std::error_code ec;
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(h.storePath + suffix, ec);
    }
    try {
        if (o.headless) return runHeadless(o, h);
        app::WindowedOptions d;
        d.script = o.script;
        d.shot = o.shot;
        d.fullscreen = o.fullscreen;
        d.fonts = o.fonts;
        d.frameStats = o.frameStats;
        return app::runWindowed(h, d);
    } catch (const std::exception& e) {
        std::cerr << "maca: " << e.what() << "\n";
        return 1;
    }
}
