// render_sound IN OUT.wav: renders a sound recipe (or converts a WAV/OGG) to a 16-bit WAV and
// prints the figures worth checking by eye: length, peak, RMS, the loudest frequency, and how
// far the last sample is from the first (the loop join).
#include "engine/synth/load_sound.h"
#include "engine/synth/sound_error.h"
#include "engine/synth/spectrum.h"
#include "engine/synth/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Mixes the channels to mono, sums the power spectra of half-overlapping windows and returns the
// frequency of the strongest bin from 30 Hz up.
double dominantFrequency(const engine::AudioClip& clip) {
    constexpr size_t n = 4096;
    std::vector<float> mono(static_cast<size_t>(clip.frames()));
    for (size_t f = 0; f < mono.size(); ++f)
        for (int c = 0; c < clip.channels; ++c) mono[f] += clip.samples[f * clip.channels + c] / clip.channels;
    // A clip shorter than one window is padded with silence, so the loop below runs at least once
    // even for an empty clip.
    mono.resize(std::max(mono.size(), n), 0.0f);
    std::vector<double> sum(n, 0.0);
    std::vector<float> bins(n);
    // Only full windows are measured: 10000 frames give windows at 0, 2048 and 4096, since one at
    // 6144 would end at 10240.
    for (size_t at = 0; at + n <= mono.size(); at += n / 2) {
        engine::spectrum(mono.data() + at, n, bins.data());
        for (size_t k = 0; k < n; ++k) sum[k] += static_cast<double>(bins[k]) * bins[k];
    }
    const double binHz = clip.sampleRate / (2.0 * n);
    // Bins below 30 Hz are skipped, so a constant offset cannot win. At 48000 Hz a bin is 5.86 Hz
    // wide, 30 / 5.86 rounds up to 6, and the search starts near 35 Hz. Silence also returns that
    // first bin, as no later one is strictly greater.
    const size_t lowest = static_cast<size_t>(std::ceil(30.0 / binHz));
    size_t best = lowest;
    for (size_t k = lowest; k < n; ++k)
        if (sum[k] > sum[best]) best = k;
    return best * binHz;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_sound IN.json OUT.wav\n");
        return 2;
    }
    try {
        const engine::AudioClip clip = engine::loadSound(argv[1]);
        // writeWav reports failure by its result, while loadSound throws SoundError, caught below;
        // both end with status 1, and wrong usage with 2.
        if (!engine::writeWav(argv[2], clip)) {
            std::fprintf(stderr, "render_sound: cannot write %s\n", argv[2]);
            return 1;
        }
        double peak = 0.0, energy = 0.0, step = 0.0;
        for (size_t i = 0; i < clip.samples.size(); ++i) {
            peak = std::max(peak, static_cast<double>(std::fabs(clip.samples[i])));
            energy += static_cast<double>(clip.samples[i]) * clip.samples[i];
            if (i > 0) step = std::max(step, static_cast<double>(std::fabs(clip.samples[i] - clip.samples[i - 1])));
        }
        // An empty clip would divide by zero here and read missing samples on the next line, so
        // both figures become 0.
        const double rms = clip.samples.empty() ? 0.0 : std::sqrt(energy / clip.samples.size());
        const double join = clip.samples.empty() ? 0.0 : std::fabs(clip.samples.back() - clip.samples.front());
        // The floor of 1e-9 keeps log10 away from zero, so silence prints as -180 dBFS instead of
        // minus infinity.
        std::printf("%s: %.3f s, peak %.3f, rms %.3f (%.1f dBFS), dominant %.0f Hz, join %.4f (largest step %.4f)\n",
                    clip.name.c_str(), clip.length(), peak, rms, 20.0 * std::log10(std::max(rms, 1e-9)),
                    dominantFrequency(clip), join, step);
        return 0;
    } catch (const engine::SoundError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
