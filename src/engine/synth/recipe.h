#pragma once

#include "engine/synth/curve.h"
#include "engine/synth/filter.h"
#include "engine/synth/wave.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// A recipe after it has been read and checked; assets/sounds/README.md describes the JSON.
// All times are seconds; gains are linear here (the JSON speaks in dB).

// A value over a voice's time: fixed points, optionally followed by a sweep to a target.
struct Contour {
    Curve points;
    bool sweeps = false;
    double sweepTo = 0.0;
    double sweepTime = -1.0;  // below zero: the voice's whole duration
    double sweepDelay = 0.0;
    Curve::Shape sweepShape = Curve::Shape::Exponential;

    Curve forVoice(double voiceDuration, double scale) const;
};

struct Modulation {
    double rate = 0.0;   // Hz
    double depth = 0.0;  // semitones for pitch, 0..1 for tremolo
    double delay = 0.0;  // seconds over which the depth fades in
    bool active() const { return rate > 0.0 && depth > 0.0; }
};

struct EnvelopeSpec {
    bool points = false;
    double attack = 0.002, decay = 0.0, sustain = 1.0, release = 0.01;
    Curve curve;  // when points
    Curve::Shape shape = Curve::Shape::Decay;

    // The envelope of one voice held for `hold` seconds, and the voice's total length.
    Curve forVoice(double hold) const;
    double length(double hold) const;
};

struct FilterSpec {
    FilterType type = FilterType::Lowpass;
    int poles = 2;
    double q = 0.7071;
    Contour cutoff;
};

// One band of a voice's formant bank: band passes run side by side on the same source, as a
// mouth's resonances do, and are summed with their own gains.
struct FormantSpec {
    FilterSpec band;
    double gain = 1.0;
};

struct RepeatSpec {
    int count = 1;
    double every = 0.0;
    double timeJitter = 0.0;   // seconds, either way
    double pitchJitter = 0.0;  // semitones, either way
    double gainJitter = 0.0;   // dB, either way
};

struct NoteSpec {
    double frequency = 440.0;
    double start = 0.0;
    double duration = 0.0;
    double velocity = 1.0;
};

struct LayerSpec {
    Wave wave = Wave::Sine;
    double start = 0.0;
    double duration = 0.0;
    Contour pitch;
    double duty = 0.5;
    double fmRatio = 1.0;
    double fmIndex = 1.0;
    double fmIndexTo = 1.0;
    double brightness = 0.5;
    double pluckDecay = 0.0;  // zero: the string's natural ring
    double density = 0.0;     // crackle clicks per second
    Modulation vibrato;
    Modulation wander;
    Modulation tremolo;
    EnvelopeSpec envelope;
    std::vector<FilterSpec> filters;  // in series
    std::vector<FormantSpec> formants;
    double drive = 0.0;  // linear pre-gain into a soft clipper; zero for none
    double gain = 1.0;
    RepeatSpec repeat;
    std::vector<NoteSpec> notes;  // empty: one voice at `pitch`
};

struct Recipe {
    int sampleRate = 44100;
    uint64_t seed = 1;
    double gain = 1.0;
    std::optional<double> normalize;
    double fadeOut = 0.0;
    std::optional<double> length;
    bool loop = false;
    double loopCrossfade = 0.1;
    std::vector<LayerSpec> layers;
};

}  // namespace engine
