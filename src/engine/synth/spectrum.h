#pragma once

#include <complex>
#include <cstddef>
#include <vector>

namespace engine {

// In-place radix-2 FFT; the size must be a power of two.
void fft(std::vector<std::complex<float>>& data);

// The listener's spectrum, read the way game engines hand it to scripts:
//  - `samples` holds the n most recent samples (n a power of two, 64..8192), mono;
//  - they are shaped by a 4-term Blackman-Harris window, padded with n zeros, and transformed
//    at size 2n, so that
//  - `out` receives n magnitudes, bin k centred on k * sampleRate / (2n) Hz: bin 0 is DC and
//    bin n-1 sits one bin below Nyquist;
//  - magnitudes are scaled so that a sine of amplitude A centred on a bin reads A in that bin
//    (neighbouring bins read less: the window spreads a tone over about four bins; bin 0 reads
//    twice a constant offset).
// Throws std::invalid_argument for any other n.
void spectrum(const float* samples, size_t n, float* out);

}  // namespace engine
