// The game in its real window: run it under a display (xvfb-run -a ./build/bench_window_frame).
// Each benchmark plays a script and reports, as counters, the work of each frame (the engine's
// step, the draw list, drawing and presenting it) as its median, 99th percentile and worst, the
// time from process start to the first drawn frame, and the window's memory over a tour of
// every room. MACA_SOAK_MINUTES sets how many minutes of play the memory tour lasts (default 3).
//
// Our yardstick for a busy machine: another game window touring the rooms on the same cores,
//   MACA_SOAK_MINUTES=40 xvfb-run -a taskset -c 0-5 ./bench_window_frame \
//       --benchmark_filter=WindowMemoryOverRoomTours &
// then, beside it, the same pinning for the benchmark being measured. Alternate the builds being
// compared run by run: the machine's own load moves more than most changes do.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/audio_output.h"
#include "desktop/window.h"
#include "harness/driver.h"
#include "harness/game_host.h"
#include "harness/script_runner.h"

#ifndef MACA_BINARY
#define MACA_BINARY "maca"
#endif

namespace {

using Clock = std::chrono::steady_clock;
const std::string kData = std::string(MACA_SOURCE_ASSETS) + "/../bench/data/";

std::string readFile(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5))];
}

double residentMiB() {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

// The game in a window, driven by scripts as `maca --shot` drives it, timing every frame.
struct WindowGame {
    platform::FakeClock clock{platform::SystemClock().now()};
    desktop::Window window;
    harness::GameHost host;
    desktop::AudioOutput audio;
    engine::DrawList list;
    harness::Driver driver;
    std::ostringstream out;
    harness::ScriptRunner runner;
    std::vector<double> workMs;
    std::vector<double> cpuMs;           // the process's CPU time in the frame: the drawing threads' too
    std::vector<double> stepMs, drawMs;  // the game's step; drawing and showing the frame
    double worstStep = 0, worstAudio = 0, worstDraw = 0;

    static harness::HostOptions options() {
        harness::HostOptions h;
        h.assets = MACA_SOURCE_ASSETS;
        h.storePath = ":memory:";
        return h;
    }
    WindowGame()
        : window({540, 960}, false, {}, MACA_SOURCE_ASSETS), host(options(), clock),
          driver(host, [this](double dt) { frame(dt); }), runner(driver, clock, out) {}

    static double processCpuMs() {
        timespec ts{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
    }
    void frame(double dt) {
        const double c0 = processCpuMs();
        const auto t0 = Clock::now();
        desktop::WindowCallbacks cb;
        window.pollEvents(host.engine().input(), cb, /*acceptInput=*/false);
        host.frame(dt);
        const auto t1 = Clock::now();
        audio.sync(host.engine());
        const auto t2 = Clock::now();
        window.prefetchArt(host.engine());
        host.engine().buildDrawList(list);
        window.draw(list);
        window.display();
        const auto t3 = Clock::now();
        auto ms = [](Clock::time_point a, Clock::time_point b) {
            return std::chrono::duration<double, std::milli>(b - a).count();
        };
        workMs.push_back(ms(t0, t3));
        stepMs.push_back(ms(t0, t1));
        drawMs.push_back(ms(t2, t3));
        // Where the worst frames go: the game's step, the sound output, drawing.
        worstStep = std::max(worstStep, ms(t0, t1));
        worstAudio = std::max(worstAudio, ms(t1, t2));
        worstDraw = std::max(worstDraw, ms(t2, t3));
        cpuMs.push_back(processCpuMs() - c0);
    }
    // From here on the frames count.
    void clearTimes() {
        workMs.clear();
        cpuMs.clear();
        stepMs.clear();
        drawMs.clear();
    }
    bool run(const std::string& file, benchmark::State& state) {
        if (runner.runText(readFile(kData + file), file)) return true;
        state.SkipWithError(("script failed: " + runner.error()).c_str());
        return false;
    }
};

void report(benchmark::State& state, const std::vector<double>& ms, const std::vector<double>& cpu) {
    state.counters["cpu_p50_ms"] = percentile(cpu, 0.5);
    state.counters["cpu_p99_ms"] = percentile(cpu, 0.99);
    state.counters["frames"] = static_cast<double>(ms.size());
    state.counters["work_p50_ms"] = percentile(ms, 0.5);
    state.counters["work_p99_ms"] = percentile(ms, 0.99);
    state.counters["work_max_ms"] = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
    state.counters["over_33ms"] = static_cast<double>(
        std::count_if(ms.begin(), ms.end(), [](double v) { return v > 33; }));
}

// The play room with nothing touched: the main scene's steady frame.
void WindowMainSceneFrames(benchmark::State& state) {
    for (auto _ : state) {
        WindowGame g;
        if (!g.run("tour_start.maca", state)) return;
        g.clearTimes();
        g.driver.wait(10);
        report(state, g.workMs, g.cpuMs);
        // Where a frame's work goes: the game's step, and drawing with showing it.
        state.counters["step_p50_ms"] = percentile(g.stepMs, 0.5);
        state.counters["step_p99_ms"] = percentile(g.stepMs, 0.99);
        state.counters["draw_p50_ms"] = percentile(g.drawMs, 0.5);
        state.counters["draw_p99_ms"] = percentile(g.drawMs, 0.99);
    }
}
BENCHMARK(WindowMainSceneFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every room for the first time: the frames that show a room's art for the first time.
void WindowFirstRoomVisits(benchmark::State& state) {
    for (auto _ : state) {
        WindowGame g;
        if (!g.run("tour_start.maca", state)) return;
        g.clearTimes();
        g.worstStep = g.worstAudio = g.worstDraw = 0;
        if (!g.run("tour_rooms.maca", state)) return;
        report(state, g.workMs, g.cpuMs);
        state.counters["worst_step_ms"] = g.worstStep;
        state.counters["worst_audio_ms"] = g.worstAudio;
        state.counters["worst_draw_ms"] = g.worstDraw;
    }
}
BENCHMARK(WindowFirstRoomVisits)->Iterations(1)->Unit(benchmark::kMillisecond);

// The songs list opening and closing in the songs room: the frames where its titles change size.
void WindowSongsListOpening(benchmark::State& state) {
    for (auto _ : state) {
        WindowGame g;
        if (!g.run("tour_start.maca", state)) return;
        if (!g.runner.runText("tap PlayMusicDugme\nwait 1\nexpect active PesmeSoba\n", "songs")) {
            state.SkipWithError(("script failed: " + g.runner.error()).c_str());
            return;
        }
        g.clearTimes();
        if (!g.run("songs_list.maca", state)) return;
        report(state, g.workMs, g.cpuMs);
        state.counters["draw_p99_ms"] = percentile(g.drawMs, 0.99);
    }
}
BENCHMARK(WindowSongsListOpening)->Iterations(1)->Unit(benchmark::kMillisecond);

// The tour again and again: resident memory after the first frame, after the first tour, at
// the end, and how fast it still grows over the last half.
void WindowMemoryOverRoomTours(benchmark::State& state) {
    const char* env = std::getenv("MACA_SOAK_MINUTES");
    const double minutes = env ? std::max(0.2, std::strtod(env, nullptr)) : 3.0;
    for (auto _ : state) {
        WindowGame g;
        if (!g.run("tour_start.maca", state)) return;
        const double atStart = residentMiB();
        std::fprintf(stderr, "memory at start: %.1f MiB\n", atStart);
        std::vector<std::pair<double, double>> samples;  // (minutes played, MiB)
        double played = 0;
        while (played < minutes) {
            g.clearTimes();  // the benchmark's own times would otherwise count in the memory
            if (!g.run("tour_rooms.maca", state)) return;
            played += static_cast<double>(g.workMs.size()) / 60.0 / 60.0;
            samples.emplace_back(played, residentMiB());
            // The curve as it goes, for a long run.
            std::fprintf(stderr, "memory after %.2f minutes of play: %.1f MiB\n", played, samples.back().second);
        }
        state.counters["minutes_played"] = played;
        state.counters["rss_start_MiB"] = atStart;
        state.counters["rss_after_first_tour_MiB"] = samples.front().second;
        state.counters["rss_end_MiB"] = samples.back().second;
        double lo = 1e9, hi = 0;
        for (auto& s : samples) {
            lo = std::min(lo, s.second);
            hi = std::max(hi, s.second);
        }
        state.counters["rss_range_after_first_tour_MiB"] = hi - lo;
        // Growth per minute over the second half (least squares).
        const std::size_t from = samples.size() / 2;
        double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (std::size_t i = from; i < samples.size(); ++i) {
            const auto [x, y] = samples[i];
            n += 1;
            sx += x;
            sy += y;
            sxx += x * x;
            sxy += x * y;
        }
        state.counters["rss_growth_MiB_per_min"] = n > 1 && n * sxx - sx * sx > 0
            ? (n * sxy - sx * sy) / (n * sxx - sx * sx)
            : 0;
    }
}
BENCHMARK(WindowMemoryOverRoomTours)->Iterations(1)->Unit(benchmark::kMillisecond);

// Process start to first drawn frame, over several starts of the real binary. The game prints
// the monotonic clock at its first frame with --verbose; the clock is shared by every process.
void StartToFirstFrame(benchmark::State& state) {
    std::vector<double> ms;
    for (auto _ : state) {
        char tmpl[] = "/tmp/maca-bench-XXXXXX";
        const std::string dir = mkdtemp(tmpl);
        const std::string err = dir + "/err", store = dir + "/maca.db";
        const char* binary = std::getenv("MACA_BINARY");  // another build's game, to compare
        const std::string cmd = std::string(binary ? binary : MACA_BINARY) + " --assets " + MACA_SOURCE_ASSETS +
            " --store " + store + " --verbose --frame-stats 0.2 > /dev/null 2> " + err;
        const auto t0 = Clock::now();
        const int rc = std::system(cmd.c_str());
        const double spawnedAt = std::chrono::duration<double, std::milli>(t0.time_since_epoch()).count();
        std::ifstream f(err);
        std::string line;
        double firstAt = -1;
        while (std::getline(f, line)) {
            const auto p = line.find("monotonic ");
            if (line.find("first frame") != std::string::npos && p != std::string::npos)
                firstAt = std::strtod(line.c_str() + p + 10, nullptr);
        }
        std::system(("rm -rf " + dir).c_str());
        if (rc != 0 || firstAt < 0) {
            state.SkipWithError("the game did not report its first frame (is there a display?)");
            return;
        }
        ms.push_back(firstAt - spawnedAt);
    }
    state.counters["first_frame_median_ms"] = percentile(ms, 0.5);
    state.counters["first_frame_min_ms"] = *std::min_element(ms.begin(), ms.end());
    state.counters["first_frame_max_ms"] = *std::max_element(ms.begin(), ms.end());
}
BENCHMARK(StartToFirstFrame)->Iterations(7)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
