#include "engine/synth/plucked_string.h"

#include "engine/synth/random.h"

#include <algorithm>
#include <cmath>

namespace engine {

PluckedString::PluckedString(double frequencyHz, double brightness, double decaySeconds, int sampleRate,
                             uint64_t seed) {
    brightness = std::clamp(brightness, 0.0, 1.0);
    frequencyHz = std::clamp(frequencyHz, 20.0, sampleRate / 4.0);
    stretch_ = static_cast<float>(0.5 - 0.45 * brightness);

    // The loop is the delay line, the two-tap average (delay = stretch) and the tuning all-pass.
    const double period = sampleRate / frequencyHz;
    const double line = std::floor(period - stretch_ - 0.1);
    const double fraction = period - stretch_ - line;  // in [0.1, 1.1): keeps the all-pass well behaved
    allpass_ = static_cast<float>((1.0 - fraction) / (1.0 + fraction));
    line_.assign(static_cast<size_t>(std::max(2.0, line)), 0.0f);

    // Loss per trip so the fundamental falls 60 dB in decaySeconds, after the average's own loss.
    const double w = 2.0 * M_PI * frequencyHz / sampleRate;
    const double s = stretch_;
    const double averageGain = std::sqrt(std::max(1e-9, 1.0 - 2.0 * s * (1.0 - s) * (1.0 - std::cos(w))));
    const double perTrip = std::pow(10.0, -3.0 / (std::max(0.01, decaySeconds) * frequencyHz));
    loopGain_ = static_cast<float>(std::min(0.99995, perTrip / averageGain));

    // The pick: the string pulled aside near one end (a triangle, which gives the warm, steady
    // 1/n^2 run of harmonics) roughed up with noise for the edge of the plectrum; a brighter
    // string gets more of the noise and keeps more of its highs.
    SynthRandom random(seed);
    const size_t length = line_.size();
    const double pickAt = 0.18;
    const double roughness = 0.15 + 0.85 * brightness;
    const double pickCutoff = std::min(0.45 * sampleRate, frequencyHz * (2.0 + 30.0 * brightness * brightness));
    const float smooth = static_cast<float>(1.0 - std::exp(-2.0 * M_PI * pickCutoff / sampleRate));
    float low = 0.0f;
    for (int pass = 0; pass < 2; ++pass)
        for (float& v : line_) {
            const float white = pass == 0 ? random.signedUnit() : v;
            low += smooth * (white - low);
            v = low;
        }
    float noisePeak = 1e-6f;
    for (float v : line_) noisePeak = std::max(noisePeak, std::fabs(v));
    for (size_t i = 0; i < length; ++i) {
        const double x = (i + 0.5) / static_cast<double>(length);
        const double shape = x < pickAt ? x / pickAt : (1.0 - x) / (1.0 - pickAt);
        line_[i] = static_cast<float>(shape + roughness * line_[i] / noisePeak);
    }
    float mean = 0.0f;
    for (float v : line_) mean += v;
    mean /= static_cast<float>(line_.size());
    float peak = 1e-6f;
    for (float& v : line_) {
        v -= mean;
        peak = std::max(peak, std::fabs(v));
    }
    // Headroom: the tuning all-pass overshoots a little as the string settles.
    for (float& v : line_) v *= 0.8f / peak;
}

float PluckedString::next() {
    const float out = line_[position_];
    const float averaged = ((1.0f - stretch_) * out + stretch_ * previous_) * loopGain_;
    previous_ = out;
    const float tuned = allpass_ * averaged + allpassIn_ - allpass_ * allpassOut_;
    allpassIn_ = averaged;
    allpassOut_ = tuned;
    line_[position_] = tuned;
    if (++position_ == line_.size()) position_ = 0;
    return out;
}

void PluckedString::fill(float* out, int n) {
    for (int i = 0; i < n; ++i) out[i] = next();
}

double PluckedString::naturalDecay(double frequencyHz) {
    return std::clamp(1.6 * std::sqrt(261.63 / std::max(20.0, frequencyHz)), 0.4, 5.0);
}

AudioClip pluck(double frequencyHz, double seconds, double brightness, int sampleRate) {
    AudioClip clip;
    clip.name = "pluck";
    clip.sampleRate = sampleRate;
    const int frames = std::max(0, static_cast<int>(std::lround(seconds * sampleRate)));
    clip.samples.resize(frames);
    PluckedString string(frequencyHz, brightness, PluckedString::naturalDecay(frequencyHz), sampleRate);
    string.fill(clip.samples.data(), frames);
    // A millisecond's onset and a short release, so neither the pick nor a note cut before it
    // has died away lands as a click.
    const int onset = std::min(frames, sampleRate / 1000);
    for (int i = 0; i < onset; ++i) clip.samples[i] *= static_cast<float>(i) / onset;
    const int release = std::min(frames, sampleRate / 50);
    for (int i = 0; i < release; ++i) clip.samples[frames - 1 - i] *= static_cast<float>(i) / release;
    return clip;
}

}  // namespace engine
