// Cost of the persisted store on a real file: what a frame pays for its writes, and what the
// commit on pause (or the once-a-second tick) pays for a frame's worth of changes.
// Goals: 20 writes well under 50 us; a commit of those 20 changes under 5 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/store.h"

namespace {

constexpr int kKeysPerFrame = 20;

// A store file in a fresh folder under /tmp, already holding as many keys as a played game.
class StoreOnDisk {
public:
    StoreOnDisk() {
        char pattern[] = "/tmp/maca-bench-store-XXXXXX";
        folder_ = mkdtemp(pattern);
        store = std::make_unique<engine::Store>(folder_ + "/maca.db");
        for (int i = 0; i < 200; ++i) store->setInt("Postojeci" + std::to_string(i), i);
        for (int i = 0; i < kKeysPerFrame; ++i) keys.push_back("Kljuc" + std::to_string(i));
        store->commit();
    }
    ~StoreOnDisk() {
        store.reset();
        std::filesystem::remove_all(folder_);
    }

    // One frame's writes; `n` changes the values so that each write is a real change.
    void writeFrame(int n) {
        for (int i = 0; i < kKeysPerFrame; ++i) {
            if (i % 2 == 0) store->setInt(keys[i], n + i);
            else store->setFloat(keys[i], 0.5f * static_cast<float>(n + i));
        }
    }

    std::unique_ptr<engine::Store> store;
    std::vector<std::string> keys;

private:
    std::string folder_;
};

// Keys already pending from the previous frame: the common case between two commits.
void FrameOf20Writes(benchmark::State& state) {
    StoreOnDisk disk;
    int n = 0;
    for (auto _ : state) disk.writeFrame(++n);
}
BENCHMARK(FrameOf20Writes)->Unit(benchmark::kMicrosecond);

// The first frame after a commit, when every key has to be noted as pending again.
void FrameOf20WritesAfterCommit(benchmark::State& state) {
    StoreOnDisk disk;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        disk.store->commit();
        state.ResumeTiming();
        disk.writeFrame(++n);
    }
}
BENCHMARK(FrameOf20WritesAfterCommit)->Unit(benchmark::kMicrosecond);

// The commit on app pause: one transaction with a frame's 20 changes.
void CommitOf20Changes(benchmark::State& state) {
    StoreOnDisk disk;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        disk.writeFrame(++n);
        state.ResumeTiming();
        disk.store->commit();
    }
}
BENCHMARK(CommitOf20Changes)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Frames at 60 per second writing 20 keys each, the tick committing once a second: the cost
// per frame with the commits spread over the frames.
void FrameAt60HzWithTick(benchmark::State& state) {
    StoreOnDisk disk;
    int n = 0;
    double realTime = 0.0;
    for (auto _ : state) {
        disk.writeFrame(++n);
        realTime += 1.0 / 60.0;
        disk.store->tick(realTime);
    }
}
BENCHMARK(FrameAt60HzWithTick)->Unit(benchmark::kMicrosecond)->UseRealTime();

void ReadInt(benchmark::State& state) {
    StoreOnDisk disk;
    for (auto _ : state) benchmark::DoNotOptimize(disk.store->getInt("Postojeci77"));
}
BENCHMARK(ReadInt);

}  // namespace

BENCHMARK_MAIN();
