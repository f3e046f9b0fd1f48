#include "engine/synth/recipe_renderer.h"

#include "engine/synth/recipe_parser.h"
#include "engine/synth/sound_error.h"
#include "engine/synth/voice.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct LayerVoices {
    const LayerSpec* layer;
    std::vector<Voice> voices;
};

// Joins a loop's end to its start. `steady` holds what sounds through the loop's end, rendered
// `crossfade` frames past it: the first frames blend from that overrun (which carries straight on
// from the last frame) into the start, so there is no step at the join. `events` holds sounds that
// merely cross the end: they are wrapped round whole, landing where they would on the next pass.
std::vector<float> joinLoop(const std::vector<float>& steady, const std::vector<float>& events, int loopFrames,
                            int crossfade) {
    std::vector<float> out(steady.begin(), steady.begin() + loopFrames);

    // How alike the two overlapping stretches are decides the blend: a steady tone sums like a
    // linear crossfade, noise like an equal-power one; anything between keeps its loudness too.
    double both = 0.0, head = 0.0, tail = 0.0;
    for (int i = 0; i < crossfade; ++i) {
        both += static_cast<double>(steady[i]) * steady[loopFrames + i];
        head += static_cast<double>(steady[i]) * steady[i];
        tail += static_cast<double>(steady[loopFrames + i]) * steady[loopFrames + i];
    }
    const double alike = head > 0.0 && tail > 0.0 ? std::clamp(both / std::sqrt(head * tail), 0.0, 1.0) : 0.0;
    for (int i = 0; i < crossfade; ++i) {
        const double in = (i + 0.5) / crossfade;
        const double outGain = 1.0 - in;
        const double norm = std::sqrt(in * in + outGain * outGain + 2.0 * alike * in * outGain);
        out[i] = static_cast<float>((out[i] * in + steady[loopFrames + i] * outGain) / norm);
    }
    for (size_t from = 0; from < events.size(); from += static_cast<size_t>(loopFrames)) {
        const size_t count = std::min(events.size() - from, static_cast<size_t>(loopFrames));
        for (size_t i = 0; i < count; ++i) out[i] += events[from + i];
    }
    return out;
}

// Every layer's voices, and where the last of them ends.
std::vector<LayerVoices> voicesOfAll(const Recipe& recipe, double& end) {
    std::vector<LayerVoices> layers;
    end = 0.0;
    for (size_t i = 0; i < recipe.layers.size(); ++i) {
        LayerVoices lv{&recipe.layers[i], voicesOf(recipe.layers[i], recipe.seed, i)};
        for (const Voice& v : lv.voices) end = std::max(end, v.start + v.length(*lv.layer));
        layers.push_back(std::move(lv));
    }
    return layers;
}

double workOf(const std::vector<LayerVoices>& layers, double length, double end, int rate) {
    double work = std::max(length, end) * rate;
    for (const LayerVoices& lv : layers)
        for (const Voice& v : lv.voices) work += v.length(*lv.layer) * rate;
    return work;
}

}  // namespace

double recipeWork(const Recipe& recipe) {
    double end = 0.0;
    const std::vector<LayerVoices> layers = voicesOfAll(recipe, end);
    return workOf(layers, recipe.length.value_or(end), end, recipe.sampleRate);
}

AudioClip renderRecipe(const Recipe& recipe, const std::string& name) {
    const int rate = recipe.sampleRate;
    double end = 0.0;
    std::vector<LayerVoices> layers = voicesOfAll(recipe, end);
    const double length = recipe.length.value_or(end);
    // Each field can be legal and the whole still hours of work (192 kHz, 600 s, a layer
    // repeated 10,000 times): the samples to compute are counted before any is.
    const double work = workOf(layers, length, end, rate);
    if (work > kMostRenderedSamples)
        throw SoundError(name + ": would compute " + std::to_string(static_cast<long long>(work / 1e6)) +
                         " million samples; a sound may take at most " +
                         std::to_string(static_cast<long long>(kMostRenderedSamples / 1e6)) +
                         " million (shorten it, lower its sample rate or repeat a layer less)");
    const int frames = std::max(1, static_cast<int>(std::lround(length * rate)));

    std::vector<float> mix;
    if (recipe.loop) {
        const double loopLength = static_cast<double>(frames) / rate;
        const int crossfade = std::min(frames / 2, static_cast<int>(std::lround(recipe.loopCrossfade * rate)));
        std::vector<float> steady(static_cast<size_t>(frames + crossfade), 0.0f);
        std::vector<float> events(static_cast<size_t>(std::max(frames, static_cast<int>(std::ceil(end * rate)) + 1)),
                                  0.0f);
        const double reach = loopLength - 0.001;
        for (LayerVoices& lv : layers)
            for (Voice v : lv.voices) {
                if (v.start + v.hold < reach) {
                    renderVoice(*lv.layer, v, rate, 0.0, events);
                    continue;
                }
                // Held up to the loop's end: it carries on through the crossfade.
                v.wholeLoop = v.start <= 0.0;
                v.hold += static_cast<double>(crossfade) / rate;
                renderVoice(*lv.layer, v, rate, loopLength, steady);
            }
        mix = joinLoop(steady, events, frames, crossfade);
    } else {
        mix.assign(static_cast<size_t>(std::max(frames, static_cast<int>(std::ceil(end * rate)) + 1)), 0.0f);
        for (const LayerVoices& lv : layers)
            for (const Voice& v : lv.voices) renderVoice(*lv.layer, v, rate, 0.0, mix);
        mix.resize(static_cast<size_t>(frames));
        const int fade = std::min(frames, static_cast<int>(std::lround(recipe.fadeOut * rate)));
        for (int i = 0; i < fade; ++i) {
            const float x = static_cast<float>(i + 1) / static_cast<float>(fade);
            mix[frames - fade + i] *= (1.0f - x) * (1.0f - x);
        }
    }

    double scale = recipe.gain;
    if (recipe.normalize) {
        float peak = 0.0f;
        for (float v : mix) peak = std::max(peak, std::fabs(v));
        if (peak > 0.0f) scale *= *recipe.normalize / peak;
    }
    if (scale != 1.0)
        for (float& v : mix) v = static_cast<float>(v * scale);

    AudioClip clip;
    clip.name = name;
    clip.sampleRate = rate;
    clip.channels = 1;
    clip.samples = std::move(mix);
    return clip;
}

AudioClip renderRecipe(const nlohmann::json& recipe, const std::string& name) {
    return renderRecipe(parseRecipe(recipe, name), name);
}

}  // namespace engine
