#include "game/frame/screen_shot.h"

#include <ctime>
#include <filesystem>

#include "engine/core/engine.h"
#include "platform/clock.h"
#include "platform/local_time.h"
#include "platform/screenshots.h"

namespace game {

void ScreenShot::awake() {
    // One copy lives across scene loads; a scene that brings another finds it already there.
    // It is looked for among this engine's objects, so a new launch (which has none) keeps its own.
    for (engine::Component* c : engine().allComponents()) {
        auto* other = dynamic_cast<ScreenShot*>(c);
        if (other && other != this && !other->duplicate_) {
            duplicate_ = true;
            engine().destroy(&gameObject());
            return;
        }
    }
    engine().markDontDestroyOnLoad(gameObject());
}

std::string ScreenShot::folder() const {
    auto* paths = engine().service<platform::AppPaths>();
    const std::string data = paths ? paths->dataPath : std::string(".");
    return data + "/../Screen";
}

void ScreenShot::start() {
    if (duplicate_) return;
    std::error_code ec;
    std::filesystem::create_directories(folder(), ec);
    if (ec) log("ScreenShot: cannot make " + folder() + ": " + ec.message());
}

void ScreenShot::update() {
    if (duplicate_ || !engine().input().getKeyUp(engine::Key::S)) return;
    auto* shots = engine().service<platform::Screenshots>();
    auto* clock = engine().service<platform::LocalClock>();
    if (!shots || !clock) return;
    const platform::LocalDateTime t = platform::toLocal(clock->now());
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d-%02d-%02d", t.hour, t.minute, t.second);
    const std::string path = folder() + "/Screen" + stamp + ".png";
    std::string err;
    if (shots->save(path, 3, &err)) log("ScreenShot: " + path);
    else log("ScreenShot failed: " + err);
}

}  // namespace game
