#pragma once

#include "engine/synth/recipe.h"

#include <cstdint>
#include <vector>

namespace engine {

// One sounding of a layer: the layer itself, one of its notes, or one of its repeats.
struct Voice {
    double start = 0.0;      // seconds into the recipe
    double hold = 0.0;       // seconds before the release
    Curve pitch;             // Hz over the voice's own time
    double amplitude = 1.0;  // layer gain, note velocity and jitter together
    double velocity = 1.0;
    uint64_t seed = 0;
    bool wholeLoop = false;  // spans a loop from its first sample to its end: kept periodic

    double length(const LayerSpec& layer) const { return layer.envelope.length(hold); }
};

// Lists the voices a layer sounds, repeats and jitter included. `stream` keeps layers' noise apart.
std::vector<Voice> voicesOf(const LayerSpec& layer, uint64_t seed, uint64_t stream);

// Adds one voice into the mix, which must be long enough to hold it.
// `loopLength` (seconds, zero when not looping) keeps a whole-loop voice's modulation periodic.
void renderVoice(const LayerSpec& layer, const Voice& voice, int sampleRate, double loopLength,
                 std::vector<float>& mix);

}  // namespace engine
