/*
 * Turns a recipe layer into sound in two steps: first the layer is expanded into a list of voices,
 * then each voice is rendered and added to a shared mix. A voice runs block by block through its
 * source, envelope, filters, formants, drive and gain, in that order. Sources and filters carry
 * their state from one block to the next, so blocks must be rendered in sequence. Random choices
 * come from seeds derived from the recipe's seed, with separate streams for separate uses.
 */
#include "engine/synth/voice.h"

#include "engine/synth/filter.h"
#include "engine/synth/formant_bank.h"
#include "engine/synth/noise.h"
#include "engine/synth/oscillator.h"
#include "engine/synth/plucked_string.h"
#include "engine/synth/random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <variant>

namespace engine {

namespace {

// Pitch, cutoff and envelope are worked out once per block and ramped or held within it:
// under a millisecond is finer than the ear follows, and keeps the sample loops tight.
constexpr int blockSize = 32;

// Slow random drift of pitch: smooth steps between seeded random targets.
class Wander {
public:
    // Depth is kept in octaves, a twelfth of its semitones. Without a loop the two extra knots
    // leave a right-hand neighbour at the very end: 2.5 s at rate 2 makes 7 knots, and position 5
    // reads knots 5 and 6. An inactive modulation leaves no knots, which makes the factor 1.
    Wander(const Modulation& m, double length, uint64_t seed, double loopLength)
        : depth_(m.depth / 12.0), rate_(m.rate) {
        if (!m.active()) return;
        int count = static_cast<int>(std::ceil(length * rate_)) + 2;
        if (loopLength > 0.0) period_ = std::max(1, static_cast<int>(std::lround(loopLength * rate_)));
        if (period_ > 0) count = period_;
        SynthRandom random(seed);
        knots_.resize(count);
        for (float& k : knots_) k = random.signedUnit();
    }

    double factor(double t) const {
        if (knots_.empty()) return 1.0;
        const double position = t * rate_;
        const auto index = static_cast<size_t>(position);
        const double x = position - static_cast<double>(index);
        // This easing is flat at both ends, so the drift has no corners at the knots; a quarter of
        // the way along it has covered about 0.16 of the step.
        const double smooth = x * x * (3.0 - 2.0 * x);
        const double a = knot(index), b = knot(index + 1);
        return std::exp2(depth_ * (a + (b - a) * smooth));
    }

private:
    double knot(size_t i) const {
        return knots_[period_ > 0 ? i % static_cast<size_t>(period_) : std::min(i, knots_.size() - 1)];
    }

    double depth_;
    double rate_;
    int period_ = 0;
    std::vector<float> knots_;
};

// The modulation grows linearly from nothing to full depth over its delay; a delay of zero means
// full depth at once.
double fadeIn(const Modulation& m, double t) { return m.delay > 0.0 ? std::min(1.0, t / m.delay) : 1.0; }

// A loop of length L repeats only if each wobble fits it a whole number of times.
double fitToLoop(double rate, double loopLength) {
    // A rate of 5.3 Hz over a 2 s loop is 10.6 cycles, rounded to 11, giving 5.5 Hz. At least one
    // cycle is kept, so a slow wobble does not round to a standstill.
    if (loopLength <= 0.0 || rate <= 0.0) return rate;
    return std::max(1.0, std::round(rate * loopLength)) / loopLength;
}

float softClip(float x) {
    if (x > 3.0f) return 1.0f;
    if (x < -3.0f) return -1.0f;
    // A rational curve close to tanh. At x = 3 it gives 3 * 36 / 108 = 1, so it meets the flat
    // limits above without a step.
    const float x2 = x * x;
    return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

using Source = std::variant<Oscillator, NoiseSource, PluckedString>;

Source makeSource(const LayerSpec& layer, const Voice& voice, double startPitch, int sampleRate) {
    switch (layer.wave) {
        case Wave::Noise:
        case Wave::Pink:
        case Wave::Brown:
        case Wave::Crackle: return NoiseSource(layer.wave, voice.seed, layer.density / sampleRate);
        case Wave::Pluck: {
            // Softer notes are plucked duller: at velocity 0.5 the brightness is scaled by 0.8.
            const double brightness = std::clamp(layer.brightness * (0.6 + 0.4 * voice.velocity), 0.0, 1.0);
            const double decay = layer.pluckDecay > 0.0 ? layer.pluckDecay : PluckedString::naturalDecay(startPitch);
            return PluckedString(startPitch, brightness, decay, sampleRate, SynthRandom::derive(voice.seed, 2));
        }
        default: return Oscillator(layer.wave, layer.duty, layer.fmRatio);
    }
}

}  // namespace

// Builds the base voices first, one for each note or a single one for a layer without notes, then
// copies that set once per repeat. Jitter is drawn per copy, the first round included. wholeLoop
// is left false here.
std::vector<Voice> voicesOf(const LayerSpec& layer, uint64_t seed, uint64_t stream) {
    std::vector<Voice> base;
    if (layer.notes.empty()) {
        Voice v;
        v.start = layer.start;
        v.hold = layer.duration;
        // Noise sources never read a pitch, so a constant fills the field for them.
        v.pitch = pitched(layer.wave) ? layer.pitch.forVoice(layer.duration, 1.0) : Curve(1.0);
        v.amplitude = layer.gain;
        base.push_back(std::move(v));
    } else {
        for (const NoteSpec& note : layer.notes) {
            Voice v;
            v.start = layer.start + note.start;
            v.hold = note.duration;
            v.pitch = Curve(note.frequency);
            v.velocity = note.velocity;
            v.amplitude = layer.gain * note.velocity;
            base.push_back(std::move(v));
        }
    }

    // Draws are taken only for the jitters in use, in the order time, pitch, gain. Changing that
    // order, or switching one on, changes the values the others receive.
    SynthRandom jitter(SynthRandom::derive(seed, stream * 2 + 1));
    std::vector<Voice> voices;
    voices.reserve(base.size() * static_cast<size_t>(layer.repeat.count));
    for (int r = 0; r < layer.repeat.count; ++r) {
        for (const Voice& b : base) {
            Voice v = b;
            v.start += r * layer.repeat.every;
            if (layer.repeat.timeJitter > 0.0)
                v.start = std::max(0.0, v.start + layer.repeat.timeJitter * jitter.signedUnit());
            if (layer.repeat.pitchJitter > 0.0)
                v.pitch = v.pitch.scaled(std::exp2(layer.repeat.pitchJitter * jitter.signedUnit() / 12.0));
            if (layer.repeat.gainJitter > 0.0)
                v.amplitude *= std::pow(10.0, layer.repeat.gainJitter * jitter.signedUnit() / 20.0);
            // voices.size() is the index of this voice, so each copy sounds its own noise. The
            // large multiplier keeps the layers' ranges apart while a layer has fewer than 1000003
            // voices.
            v.seed = SynthRandom::derive(seed, stream * 1000003 + voices.size());
            voices.push_back(std::move(v));
        }
    }
    return voices;
}

void renderVoice(const LayerSpec& layer, const Voice& voice, int sampleRate, double loopLength,
                 std::vector<float>& mix) {
    const double rate = sampleRate;
    const int first = static_cast<int>(std::lround(voice.start * rate));
    // A voice running past the end of the mix is cut there, and one starting at or beyond the end
    // adds nothing.
    const int frames = std::min(static_cast<int>(std::ceil(voice.length(layer) * rate)),
                                static_cast<int>(mix.size()) - first);
    if (frames <= 0) return;

    const double periodicLoop = voice.wholeLoop ? loopLength : 0.0;
    const Curve envelope = layer.envelope.forVoice(voice.hold);
    Curve pitch = voice.pitch;
    if (periodicLoop > 0.0 && pitch.constant()) {
        // Whole cycles per loop, so the wave's phase at the end meets its phase at the start.
        const double hz = pitch.at(0.0);
        // 440.3 Hz over a 2 s loop is 880.6 cycles, rounded to 881, giving 440.5 Hz. A pitch that
        // moves is left as it is.
        pitch = Curve(std::max(1.0, std::round(hz * periodicLoop)) / periodicLoop);
    }
    const double vibratoRate = fitToLoop(layer.vibrato.rate, periodicLoop);
    const double tremoloRate = fitToLoop(layer.tremolo.rate, periodicLoop);
    const Wander wander(layer.wander, voice.length(layer), SynthRandom::derive(voice.seed, 1), periodicLoop);

    std::vector<Curve> cutoffs;
    std::vector<Filter> filters;
    for (const FilterSpec& f : layer.filters) {
        cutoffs.push_back(f.cutoff.forVoice(voice.hold, 1.0));
        filters.emplace_back(f.type, f.poles, f.q, sampleRate);
    }
    std::vector<Curve> formantCutoffs;
    for (const FormantSpec& f : layer.formants) formantCutoffs.push_back(f.band.cutoff.forVoice(voice.hold, 1.0));
    FormantBank formants(layer.formants.size(), sampleRate);

    // The index moves in a straight line over the hold. Time is capped at the hold further down,
    // so the release stays at the final value; a zero hold keeps the starting one.
    const double fmIndexSlope = voice.hold > 0.0 ? (layer.fmIndexTo - layer.fmIndex) / voice.hold : 0.0;
    auto frequencyAt = [&](double t) {
        double hz = pitch.at(t);
        if (layer.vibrato.active())
            hz *= std::exp2(layer.vibrato.depth / 12.0 * fadeIn(layer.vibrato, t) * tableSine(vibratoRate * t));
        return hz * wander.factor(t);
    };
    // However the envelope ends, the last few milliseconds fade out so a voice never stops on a click.
    const double voiceLength = voice.length(layer);
    constexpr double declick = 0.003;
    // The fade multiplies the envelope: 1.5 ms before the end it halves it, and past the end the
    // clamp holds it at zero.
    auto amplitudeAt = [&](double t) {
        double a = envelope.at(t) * std::clamp((voiceLength - t) / declick, 0.0, 1.0);
        if (layer.tremolo.active()) {
            const double depth = layer.tremolo.depth * fadeIn(layer.tremolo, t);
            // The quarter-cycle offset starts the sine at its peak, so the tremolo begins at full
            // level and only dips: depth 0.4 swings between 1 and 0.6.
            a *= 1.0 - depth * (0.5 - 0.5 * tableSine(tremoloRate * t + 0.25));
        }
        return a;
    };

    // Built once, outside the block loop. A plucked string takes its pitch here, at time zero, so
    // vibrato and wander do not reach it.
    Source source = makeSource(layer, voice, pitch.at(0.0), sampleRate);
    const float gain = static_cast<float>(voice.amplitude);
    const float drive = static_cast<float>(layer.drive);
    std::array<float, blockSize> block{};
    float* out = mix.data() + first;
    double ampStart = amplitudeAt(0.0);

    for (int done = 0; done < frames; done += blockSize) {
        const int n = std::min(blockSize, frames - done);
        const double t = done / rate;
        const double tEnd = (done + n) / rate;
        const double tMid = (t + tEnd) * 0.5;

        if (auto* osc = std::get_if<Oscillator>(&source)) {
            const double fmIndex = std::max(0.0, layer.fmIndex + fmIndexSlope * std::min(tMid, voice.hold));
            osc->fill(block.data(), n, frequencyAt(tMid) / rate, fmIndex);
        } else if (auto* noise = std::get_if<NoiseSource>(&source)) {
            noise->fill(block.data(), n);
        } else {
            std::get<PluckedString>(source).fill(block.data(), n);
        }

        const double ampEnd = amplitudeAt(tEnd);
        // Ramps the level across the block; each block starts from the level the previous one
        // aimed at, which avoids a step at the boundary.
        const float step = static_cast<float>((ampEnd - ampStart) / n);
        const float amp = static_cast<float>(ampStart);
        for (int i = 0; i < n; ++i) block[i] *= amp + step * static_cast<float>(i);
        ampStart = ampEnd;

        for (size_t f = 0; f < filters.size(); ++f) {
            filters[f].setCutoff(cutoffs[f].at(tMid));
            filters[f].process(block.data(), n);
        }
        if (!formantCutoffs.empty()) {
            for (size_t f = 0; f < formantCutoffs.size(); ++f)
                formants.setBand(f, formantCutoffs[f].at(tMid), layer.formants[f].band.q, layer.formants[f].gain);
            formants.process(block.data(), n);
        }
        // Drive comes after the envelope, so louder moments saturate more, and before the gain, so
        // changing a voice's level leaves its distortion alone.
        if (drive > 0.0f)
            for (int i = 0; i < n; ++i) block[i] = softClip(block[i] * drive);
        for (int i = 0; i < n; ++i) out[done + i] += block[i] * gain;
    }
}

}  // namespace engine
