#include "app/windowed.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>
#include <iomanip>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "desktop/audio_output.h"
#include "desktop/clipboard.h"
#include "desktop/desktop_cat.h"
#include "desktop/window.h"
#include "engine/core/audio_system.h"
#include "harness/driver.h"
#include "harness/script_runner.h"
#include "platform/link_opener.h"
#include "platform/local_notifications.h"

namespace app {

namespace {
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}
// The first frames load and warm caches; they are left out.
void printFrameStats(std::vector<double> frameMs, std::vector<double> workMs) {
    const std::size_t skip = std::min<std::size_t>(30, frameMs.size());
    frameMs.erase(frameMs.begin(), frameMs.begin() + static_cast<std::ptrdiff_t>(skip));
    workMs.erase(workMs.begin(), workMs.begin() + static_cast<std::ptrdiff_t>(skip));
    std::printf("frames %zu; between frames median %.2f ms, p99 %.2f ms; work per frame median %.2f ms, p99 %.2f ms\n",
                frameMs.size(), percentile(frameMs, 0.5), percentile(frameMs, 0.99), percentile(workMs, 0.5),
                percentile(workMs, 0.99));
}
}  // namespace

namespace {
using Clock = std::chrono::steady_clock;

// Pictures of the game at any scale: the draw list is built for a bigger screen and drawn off screen.
class WindowScreenshots : public platform::Screenshots {
public:
    WindowScreenshots(desktop::Window& w, engine::Engine& e) : window_(w), engine_(e) {}
    bool save(const std::string& path, int scale, std::string* error) override {
        const engine::Vec2 size = engine_.screenSize();
        engine_.setScreenSize(size * static_cast<float>(std::max(1, scale)));
        engine::DrawList list;
        engine_.buildDrawList(list);
        engine_.setScreenSize(size);
        return window_.renderToFile(list, path, error);
    }

private:
    desktop::Window& window_;
    engine::Engine& engine_;
};

double secondsSince(Clock::time_point& last) {
    auto now = Clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    return dt;
}
}  // namespace

int runWindowed(const harness::HostOptions& hostOptions, const WindowedOptions& o) {
    const auto started = Clock::now();
    // Said before anything starts, so that a run with no display touches no save.
    if (!desktop::Window::displayAvailable())
        throw std::runtime_error(
            "no display found (DISPLAY is not set or the X server cannot be reached). "
            "To run without a window use: maca --headless --script FILE");

    // A scripted run moves its own clock; normal play reads the wall clock.
    platform::SystemClock systemClock;
    platform::FakeClock scriptClock(systemClock.now());
    const bool scripted = !o.script.empty();
    platform::LocalClock& clock = scripted ? static_cast<platform::LocalClock&>(scriptClock) : systemClock;

    // The game starts (the save opened, the first scene loaded, its art asked for) on a thread of
    // its own while the window and its GL context are made, which takes a fifth of a second. In
    // full screen the window's size is known only once it exists, so the game waits for it.
    const bool launchEarly = o.shot.empty() && !o.fullscreen;
    harness::HostOptions h = hostOptions;
    std::unique_ptr<harness::GameHost> made;
    std::unique_ptr<platform::DesktopNotifications> notes;
    platform::DesktopLinkOpener links;
    std::exception_ptr startFailed;
    std::unique_ptr<desktop::AudioOutput> audioMade;
    std::thread starter([&] {
        try {
            // The sound device opens here too, not on the first frame that plays a sound.
            audioMade = std::make_unique<desktop::AudioOutput>();
            made = std::make_unique<harness::GameHost>(h, clock);
            // Real reminders, pages and microphone only in real play; a scripted run keeps the
            // recording fakes. Set before the launch: the game withdraws old reminders as it starts.
            if (!scripted) {
                notes = std::make_unique<platform::DesktopNotifications>(
                    made->dataPath() + "/maca-podsetnici",
                    [](const std::string& line) { std::cerr << "maca: " << line << "\n"; });
                made->setNotifications(notes.get());
                made->setLinkOpener(&links);
                if (auto* a = made->engine().system<engine::AudioSystem>())
                    a->setMicrophoneBackend(desktop::makeSystemMicrophone());
            }
            if (launchEarly) made->launch();
        } catch (...) {
            startFailed = std::current_exception();
        }
    });
    std::unique_ptr<desktop::Window> windowMade;
    try {
        windowMade = std::make_unique<desktop::Window>(hostOptions.screen, o.fullscreen, o.fonts, hostOptions.assets);
    } catch (...) {
        starter.join();
        throw;
    }
    const auto windowReady = Clock::now();
    starter.join();
    const auto gameReady = Clock::now();
    if (startFailed) std::rethrow_exception(startFailed);
    desktop::Window& window = *windowMade;
    harness::GameHost& host = *made;
    if (host.engine().screenSize() != window.size()) host.setScreen(window.size());
    // The first scene's art is made on the workers while the GL context gets ready to draw.
    window.prefetchArt(host.engine());
    WindowScreenshots shots(window, host.engine());
    host.setScreenshots(&shots);
    // The cat on the desktop while the window is minimised, when the player wants her.
    desktop::DesktopCat desktopCat(hostOptions.assets,
                                   [](const std::string& line) { std::cerr << "maca: " << line << "\n"; });
    struct CatOnTheDesktop : platform::ChatHead {
        desktop::DesktopCat& cat;
        explicit CatOnTheDesktop(desktop::DesktopCat& c) : cat(c) {}
        void setWanted(bool on) override { cat.setWanted(on); }
        bool wanted() const override { return cat.wanted(); }
    } chatHead(desktopCat);
    host.setChatHead(&chatHead);
    desktop::SystemClipboard clipboard;
    if (!scripted) host.setClipboard(&clipboard);
    desktop::AudioOutput& audio = *audioMade;
    const auto audioReady = Clock::now();

    desktop::WindowCallbacks cb;
    cb.closed = [&host] { host.close(); };
    cb.paused = [&host](bool p) { host.pause(p); };
    cb.resized = [&host](engine::Vec2 s) { host.setScreen(s); };

    engine::DrawList list;
    bool firstFrame = true;
    auto present = [&] {
        audio.sync(host.engine());
        window.prefetchArt(host.engine());
        host.engine().buildDrawList(list);
        window.draw(list);
        window.display();
        if (firstFrame) {
            firstFrame = false;
            if (hostOptions.verbose) {
                auto ms = [](Clock::time_point a, Clock::time_point b) {
                    return std::chrono::duration<double, std::milli>(b - a).count();
                };
                // The monotonic clock is the same in every process: a benchmark that starts the
                // game subtracts its own reading to get the time from process start.
                const auto now = Clock::now();
                std::cerr << std::fixed << std::setprecision(1) << "maca: first frame after " << ms(started, now)
                          << " ms (window " << ms(started, windowReady) << " ms, game " << ms(started, gameReady)
                          << " ms, sound " << ms(started, audioReady) << " ms; monotonic "
                          << ms(Clock::time_point{}, now) << " ms)\n";
            }
        }
    };

    if (!o.shot.empty()) {
        // Screenshot mode: a script or two seconds of play, then the picture. The script alone
        // pauses the game: a virtual display takes the focus away from the window at will.
        desktop::WindowCallbacks shotCb = cb;
        shotCb.paused = nullptr;
        harness::Driver driver(host, [&](double dt) {
            window.pollEvents(host.engine().input(), shotCb, /*acceptInput=*/false);
            host.frame(dt);
            present();
        });
        if (scripted) {
            harness::ScriptRunner runner(driver, scriptClock, std::cout);
            if (!runner.runFile(o.script)) {
                std::cerr << "maca: script failed: " << runner.error() << "\n";
                return 1;
            }
        } else {
            host.launch();
            driver.wait(2.0);
        }
        present();
        std::string err;
        if (!window.saveScreenshot(o.shot, &err)) {
            std::cerr << "maca: " << err << "\n";
            return 1;
        }
        return 0;
    }

    if (o.frameStats > 0 && scripted) {
        // Frame times of a particular moment (a mini-game in the middle of a run): the script
        // gets there first, as fast as it can, then the measured play goes on from where it left.
        desktop::WindowCallbacks setupCb = cb;
        setupCb.paused = nullptr;
        harness::Driver driver(host, [&](double dt) {
            window.pollEvents(host.engine().input(), setupCb, /*acceptInput=*/false);
            host.frame(dt);
            present();
        });
        harness::ScriptRunner runner(driver, scriptClock, std::cout);
        if (!runner.runFile(o.script)) {
            std::cerr << "maca: script failed: " << runner.error() << "\n";
            return 1;
        }
    } else if (!launchEarly) {
        host.launch();
    }
    // The player's choice is kept in the save; the settings screen tells the host again when it opens.
    desktopCat.setWanted(host.store().getInt("KeepOnScreen", 2) == 1);
    auto last = Clock::now();
    const auto playStarted = Clock::now();
    std::vector<double> frameMs, workMs;  // --frame-stats: time between frames, and each frame's own work
    auto nextFrame = Clock::now();
    while (window.open() && !host.quit()) {
        const auto frameStart = Clock::now();
        window.pollEvents(host.engine().input(), cb);
        if (host.quit()) break;
        const double dt = secondsSince(last);
        if (desktopCat.frame(window.nativeHandle(), dt)) host.pause(false);
        if (host.paused()) {
            // Minimised or in the background: no game time passes, nothing is drawn or heard.
            audio.stopAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        host.frame(dt);
        present();
        const auto workEnd = Clock::now();
        // Where the display does not wait for its refresh (no vsync, e.g. a virtual display),
        // pace the loop to 60 frames a second instead of spinning.
        nextFrame += std::chrono::microseconds(16667);
        const auto now = Clock::now();
        if (nextFrame > now) std::this_thread::sleep_until(nextFrame);
        else nextFrame = now;
        if (o.frameStats > 0) {
            frameMs.push_back(dt * 1000.0);
            workMs.push_back(std::chrono::duration<double, std::milli>(workEnd - frameStart).count());
            if (std::chrono::duration<double>(Clock::now() - playStarted).count() >= o.frameStats) break;
        }
    }
    if (o.frameStats > 0) printFrameStats(frameMs, workMs);
    return 0;
}

}  // namespace app
