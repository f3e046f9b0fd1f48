#pragma once
// The headless harness for tests: real scene files, a fake clock, a seeded random source, an
// in-memory store (or a file, to test restarts), frames of 1/60 s.
//
//   harness::TestGame g;
//   g.launch();                 // or g.scene("glavna")
//   g.tap("DugmeKuhinja");
//   EXPECT_EQ(g.store().getInt("EnergijaKuhinja"), 35);
#include <memory>
#include <string>

#include "harness/driver.h"
#include "platform/clock.h"

namespace harness {

struct TestGameOptions {
    std::string assets;  // default: the source tree's assets folder
    std::string storePath = ":memory:";
    engine::Vec2 screen{540, 960};
    uint64_t seed = 12345;
    bool verbose = false;
};

// Built before the Driver base, which needs the host (base-from-member).
struct TestGameParts {
    explicit TestGameParts(const TestGameOptions& o);
    platform::FakeClock clock_;
    std::unique_ptr<GameHost> ownedHost_;
};

class TestGame : private TestGameParts, public Driver {
public:
    explicit TestGame(TestGameOptions options = {});
    ~TestGame();

    // Starts the app and plays the first scene through into the main scene.
    void launch();
    // Starts the app and stays in the first scene.
    void launchFirst() { ownedHost_->launch(); }
    void scene(const std::string& name) { ownedHost_->loadScene(name); }

    engine::Engine& engine() { return ownedHost_->engine(); }
    engine::Store& store() { return ownedHost_->store(); }
    platform::FakeClock& clock() { return clock_; }
    engine::GameObject* find(const std::string& name) { return engine().find(name); }
    bool logged(const std::string& text) { return engine().log().containsSinceMark(text); }
    template <class T>
    T flag(const std::string& qualified) {
        auto v = engine().flags().get(qualified);
        return v ? std::get<T>(*v) : T{};
    }
};

std::string sourceAssets();

}  // namespace harness
