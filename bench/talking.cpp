// The talking cat's mouth: one frame of the spectrum and its bands while she repeats a voice.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/audio_scripted_microphone.h"
#include "engine/core/audio_system.h"
#include "game/talking/slusanje_ismaranje.h"
#include "harness/test_game.h"

namespace {

void MouthSpectrumStep(benchmark::State& state) {
    harness::TestGame g;
    auto* audio = g.engine().system<engine::AudioSystem>();
    auto& mic = static_cast<engine::ScriptedMicrophone&>(
        audio->setMicrophoneBackend(std::make_unique<engine::ScriptedMicrophone>()));
    g.scene("glavna");
    g.engine().findIncludingInactive("PokretacSlusanja")->setActive(false);
    std::vector<float> voice(44100 * 2);
    for (std::size_t i = 0; i < voice.size(); ++i) voice[i] = 0.5f * std::sin(2 * M_PI * 180 * i / 44100.0);
    mic.queue(voice, 44100);
    g.frames(150);  // her own first wait is over
    engine::GameObject* o = g.engine().findIncludingInactive("/SlushanjeObjekat");
    auto* cycle = o->getComponent<game::slusanjeIsmaranje>();
    o->setActive(true);
    for (int i = 0; i < 60 * 8 && !cycle->Prica; ++i) g.frames(1);  // until she repeats
    for (auto _ : state) {
        cycle->pomeriUsta();
        benchmark::DoNotOptimize(cycle->drugipom);
    }
    state.counters["repeating"] = cycle->Prica ? 1 : 0;
}
BENCHMARK(MouthSpectrumStep)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
