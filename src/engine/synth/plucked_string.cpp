#include "engine/synth/plucked_string.h"

#include "engine/synth/random.h"

#include <algorithm>
#include <cmath>

namespace engine {

PluckedString::PluckedString(double frequencyHz, double brightness, double decaySeconds, int sampleRate,
                             uint64_t seed)
{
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

    // The pick: noise, softened for a dull string, with its offset removed so the note has no thump.
    Random random(seed);
    const double pickCutoff = std::min(0.45 * sampleRate, frequencyHz * (1.5 + 24.0 * brightness * brightness));
    const float smooth = static_cast<float>(1.0 - std::exp(-2.0 * M_PI * pickCutoff / sampleRate));
    float low = 0.0f;
    for (int pass = 0; pass < 2; ++pass)
        for (float& v : line_) {
            const float white = pass == 0 ? random.signedUnit() : v;
            low += smooth * (white - low);
            v = low;
        }
    float mean = 0.0f;
    for (float v : line_)
        mean += v;
    mean /= static_cast<float>(line_.size());
    float peak = 1e-6f;
    for (float& v : line_) {
        v -= mean;
        peak = std::max(peak, std::fabs(v));
    }
    for (float& v : line_)
        v /= peak;
}

float PluckedString::next()
{
    const float out = line_[position_];
    const float averaged = ((1.0f - stretch_) * out + stretch_ * previous_) * loopGain_;
    previous_ = out;
    const float tuned = allpass_ * averaged + allpassIn_ - allpass_ * allpassOut_;
    allpassIn_ = averaged;
    allpassOut_ = tuned;
    line_[position_] = tuned;
    if (++position_ == line_.size())
        position_ = 0;
    return out;
}

void PluckedString::fill(float* out, int n)
{
    for (int i = 0; i < n; ++i)
        out[i] = next();
}

double PluckedString::naturalDecay(double frequencyHz)
{
    return std::clamp(1.6 * std::sqrt(261.63 / std::max(20.0, frequencyHz)), 0.4, 5.0);
}

AudioClip pluck(double frequencyHz, double seconds, double brightness, int sampleRate)
{
    AudioClip clip;
    clip.name = "pluck";
    clip.sampleRate = sampleRate;
    const int frames = std::max(0, static_cast<int>(std::lround(seconds * sampleRate)));
    clip.samples.resize(frames);
    PluckedString string(frequencyHz, brightness, PluckedString::naturalDecay(frequencyHz), sampleRate);
    string.fill(clip.samples.data(), frames);
    // A short release so a note cut before it has died away does not end on a click.
    const int release = std::min(frames, sampleRate / 50);
    for (int i = 0; i < release; ++i)
        clip.samples[frames - 1 - i] *= static_cast<float>(i) / release;
    for (float& v : clip.samples)
        v *= 0.8f;
    return clip;
}

}  // namespace engine
