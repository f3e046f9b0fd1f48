#include "app/windowed.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "desktop/window.h"
#include "harness/driver.h"
#include "harness/script_runner.h"

namespace app {

namespace {
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point& last) {
    auto now = Clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    return dt;
}
}  // namespace

int runWindowed(const harness::HostOptions& hostOptions, const WindowedOptions& o) {
    const auto started = Clock::now();
    desktop::Window window(hostOptions.screen, o.fullscreen, o.fonts, hostOptions.assets);

    // A scripted run moves its own clock; normal play reads the wall clock.
    platform::SystemClock systemClock;
    platform::FakeClock scriptClock(systemClock.now());
    const bool scripted = !o.script.empty();
    platform::LocalClock& clock = scripted ? static_cast<platform::LocalClock&>(scriptClock) : systemClock;

    harness::HostOptions h = hostOptions;
    h.screen = window.size();
    harness::GameHost host(h, clock);

    desktop::WindowCallbacks cb;
    cb.closed = [&host] { host.close(); };
    cb.paused = [&host](bool p) { host.pause(p); };
    cb.resized = [&host](engine::Vec2 s) { host.setScreen(s); };

    engine::DrawList list;
    bool firstFrame = true;
    auto present = [&] {
        host.engine().buildDrawList(list);
        window.draw(list);
        window.display();
        if (firstFrame) {
            firstFrame = false;
            if (hostOptions.verbose)
                std::cerr << "maca: first frame after "
                          << std::chrono::duration<double, std::milli>(Clock::now() - started).count() << " ms\n";
        }
    };

    if (!o.shot.empty()) {
        // Screenshot mode: a script or two seconds of play, then the picture.
        harness::Driver driver(host, [&](double dt) {
            window.pollEvents(host.engine().input(), cb, /*acceptInput=*/false);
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

    host.launch();
    auto last = Clock::now();
    while (window.open() && !host.quit()) {
        window.pollEvents(host.engine().input(), cb);
        if (host.quit()) break;
        const double dt = secondsSince(last);
        if (host.paused()) {
            // Minimised or in the background: no game time passes, nothing is drawn.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        host.frame(dt);
        present();
    }
    return 0;
}

}  // namespace app
