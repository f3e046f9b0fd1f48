// Start-up to the first scene's first frame, and the frames while an IP lookup to a server that
// never answers is under way.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "game/services/android_tool.h"
#include "harness/game_host.h"
#include "platform/clock.h"
#include "platform/web_get.h"

#ifndef MACA_SOURCE_ASSETS
#define MACA_SOURCE_ASSETS "assets"
#endif

namespace {

using Clock = std::chrono::steady_clock;

// The real binary, headless: from exec to the end of a script that starts the app and plays
// the first scene's first frame.
void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    const std::string script = "/tmp/maca-bench-first-frame.maca";
    std::ofstream(script) << "launch first\nframes 1\n";
    const std::string exe = std::string(MACA_SOURCE_ASSETS) + "/../build/maca";
    for (auto _ : state) {
        const pid_t pid = fork();
        if (pid == 0) {
            execl(exe.c_str(), exe.c_str(), "--headless", "--store", ":memory:", "--script", script.c_str(),
                  (char*)nullptr);
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("maca failed");
    }
}
BENCHMARK(BM_ProcessStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// In the process: a new game host, the launch, the first scene's first frame.
void BM_HostToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        platform::FakeClock clock;
        harness::HostOptions o;
        o.assets = MACA_SOURCE_ASSETS;
        o.storePath = ":memory:";
        harness::GameHost host(o, clock);
        host.launch();
        host.frame(1.0 / 60);
    }
}
BENCHMARK(BM_HostToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// A server that takes the connection and never says a word.
struct Mute {
    int fd = -1, port = 0;
    Mute() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(fd, 8);
        socklen_t n = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
        port = ntohs(a.sin_port);
    }
    ~Mute() { close(fd); }
};

// The main scene's frames for 2.5 s of real time while the lookup waits on the mute server.
void BM_LongestFrameDuringADeadLookup(benchmark::State& state) {
    Mute server;
    platform::FakeClock clock;
    harness::HostOptions o;
    o.assets = MACA_SOURCE_ASSETS;
    o.storePath = ":memory:";
    o.waitForLoads = true;
    harness::GameHost host(o, clock);
    game::IpLookupConfig cfg{"https://127.0.0.1:" + std::to_string(server.port)};
    host.engine().provide<game::IpLookupConfig>(&cfg);
    host.launch();
    host.loadScene("glavna");
    for (int i = 0; i < 30; ++i) host.frame(1.0 / 60);
    double longest = 0, total = 0;
    int frames = 0;
    for (auto _ : state) {
        game::AndroidTool& t = game::AndroidTool::single(host.engine());
        t.SetPlatform("NONE");
        const auto start = Clock::now();
        while (Clock::now() - start < std::chrono::milliseconds(2500)) {
            const auto f = Clock::now();
            host.frame(1.0 / 60);
            const double d = std::chrono::duration<double, std::milli>(Clock::now() - f).count();
            longest = std::max(longest, d);
            total += d;
            ++frames;
        }
        if (!t.ShieldAddress) state.SkipWithError("the dead lookup did not turn the shield on");
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["mean_frame_ms"] = frames ? total / frames : 0;
}
BENCHMARK(BM_LongestFrameDuringADeadLookup)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
