// How long the main scene's 34 sounds take to make: every one is a recipe rendered at load time,
// and loading the scene must stay well under 100 ms.
#include "engine/synth/load_sound.h"
#include "engine/synth/recipe_renderer.h"
#include "engine/synth/spectrum.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The trailing slash matters: file names are appended directly, and renderOneRecipe cuts this
// exact prefix off again for its label.
const std::string soundsDir = std::string(MACA_SOURCE_ASSETS) + "/sounds/";

std::vector<std::string> mainSceneFiles() {
    std::ifstream in(soundsDir + "glavna_index.json");
    // The two flags make malformed JSON throw and let the index contain comments; a file that
    // cannot be opened parses as empty input and throws too.
    const nlohmann::json index = nlohmann::json::parse(in, nullptr, true, true);
    std::vector<std::string> files;
    for (const auto& entry : index.at("sounds")) files.push_back(soundsDir + entry.at("file").get<std::string>());
    return files;
}

void loadAllMainSceneSounds(benchmark::State& state) {
    const std::vector<std::string> files = mainSceneFiles();
    double seconds = 0.0;
    for (auto _ : state) {
        // Starts over on each pass, so audio_s is the length of one full set of clips, however
        // many iterations run.
        seconds = 0.0;
        for (const std::string& file : files) {
            const engine::AudioClip clip = engine::loadSound(file);
            seconds += clip.length();
            benchmark::DoNotOptimize(clip.samples.data());
        }
    }
    state.counters["clips"] = static_cast<double>(files.size());
    state.counters["audio_s"] = seconds;
}
BENCHMARK(loadAllMainSceneSounds)->Unit(benchmark::kMillisecond);

void renderOneRecipe(benchmark::State& state) {
    const std::string file = mainSceneFiles().at(static_cast<size_t>(state.range(0)));
    std::ifstream in(file);
    // Parsed once before the loop, so the timing covers rendering without file reading or JSON
    // parsing.
    const nlohmann::json recipe = nlohmann::json::parse(in, nullptr, true, true);
    for (auto _ : state) {
        const engine::AudioClip clip = engine::renderRecipe(recipe, file);
        benchmark::DoNotOptimize(clip.samples.data());
    }
    state.SetLabel(file.substr(soundsDir.size()));
}
// Both ends count, giving 34 runs. A shorter index makes at() throw, and entries past the 34th go
// unmeasured.
BENCHMARK(renderOneRecipe)->DenseRange(0, 33)->Unit(benchmark::kMicrosecond);

void listenerSpectrum(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    std::vector<float> samples(n), out(n);
    // At 0.05 radians a sample, one cycle takes about 126 samples: 256 samples hold about two
    // cycles, 8192 about 65.
    for (size_t i = 0; i < n; ++i) samples[i] = static_cast<float>(std::sin(0.05 * static_cast<double>(i)));
    for (auto _ : state) {
        engine::spectrum(samples.data(), n, out.data());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(listenerSpectrum)->Arg(256)->Arg(1024)->Arg(8192)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
