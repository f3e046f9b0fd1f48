/*
 * Builds a game host on a fake clock and lets a test drive it, with the Driver calling back into
 * the host for each frame it steps. Launching starts the app and then plays the first scene
 * through.
 */
#include "harness/test_game.h"

#include <stdexcept>

namespace harness {

#ifndef MACA_SOURCE_ASSETS
// A build can define the folder; this fallback is relative, so it depends on the working
// directory.
#define MACA_SOURCE_ASSETS "assets"
#endif

std::string sourceAssets() { return MACA_SOURCE_ASSETS; }

namespace {
HostOptions hostOptions(const TestGameOptions& o) {
    HostOptions h;
    h.assets = o.assets.empty() ? sourceAssets() : o.assets;
    h.storePath = o.storePath;
    h.screen = o.screen;
    h.seed = o.seed;
    h.verbose = o.verbose;
    h.waitForLoads = true;
    return h;
}
}  // namespace

TestGameParts::TestGameParts(const TestGameOptions& o)
    : ownedHost_(std::make_unique<GameHost>(hostOptions(o), clock_)) {
    ownedHost_->engine().flags().resetAll();  // a new harness is a new process
}

TestGame::TestGame(TestGameOptions options)
    : TestGameParts(options), Driver(*ownedHost_, [this](double dt) { ownedHost_->frame(dt); }) {}

TestGame::~TestGame() = default;

void TestGame::launch() {
    ownedHost_->launch();
    // A first scene that does not play through throws with the driver's last error, so a test
    // cannot carry on from the wrong scene.
    if (!playFirstScene()) throw std::runtime_error(lastError());
}

}  // namespace harness
