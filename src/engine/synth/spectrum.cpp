/*
 * Turns a run of samples into frequency bins with one in-place radix-2 transform behind two entry
 * points. The general one works out its twiddles on each call; the listener's one takes twiddles
 * and window from a per-thread cache, since it is asked for the same size again and again. Both
 * check the size first, because the transform itself relies on a power of two.
 */
#include "engine/synth/spectrum.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

struct Tables {
    size_t n = 0;
    std::vector<float> window;
    float windowSum = 0.0f;
    std::vector<std::complex<float>> twiddles;  // for size 2n
};

// The listener asks every frame at one size; keep that size's window and twiddles.
const Tables& tablesFor(size_t n) {
    // One set per thread, so no lock is needed. The returned reference shows that thread's last
    // size: asking for another size rewrites the same tables.
    thread_local Tables tables;
    if (tables.n == n) return tables;
    tables.n = n;
    tables.window.resize(n);
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double x = 2.0 * M_PI * static_cast<double>(i) / static_cast<double>(n - 1);
        const double w = 0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) - 0.01168 * std::cos(3 * x);
        tables.window[i] = static_cast<float>(w);
        sum += w;
    }
    tables.windowSum = static_cast<float>(sum);
    const size_t size = 2 * n;
    tables.twiddles.resize(size / 2);
    for (size_t k = 0; k < size / 2; ++k)
        tables.twiddles[k] = std::polar(1.0f, static_cast<float>(-2.0 * M_PI * static_cast<double>(k) / size));
    return tables;
}

void transform(std::vector<std::complex<float>>& a, const std::complex<float>* twiddles, size_t twiddleSize) {
    const size_t n = a.size();
    // Puts the samples in bit-reversed order: j counts up from the top bit while i counts from the
    // bottom. For n = 8, j runs 4, 2, 6, 1, 5, 3, 7. Swapping only when i < j keeps a pair from
    // being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j |= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        // The twiddles are spaced for the full size, so shorter stages skip through them: with 64
        // twiddles, len 2 has stride 64 and len 128 has stride 1.
        const size_t stride = twiddleSize * 2 / len;
        const size_t half = len / 2;
        for (size_t start = 0; start < n; start += len)
            for (size_t k = 0; k < half; ++k) {
                const std::complex<float> t = a[start + k + half] * twiddles[k * stride];
                a[start + k + half] = a[start + k] - t;
                a[start + k] += t;
            }
    }
}

bool powerOfTwo(size_t n) { return n != 0 && (n & (n - 1)) == 0; }

}  // namespace

void fft(std::vector<std::complex<float>>& data) {
    const size_t n = data.size();
    if (!powerOfTwo(n)) throw std::invalid_argument("fft size must be a power of two");
    if (n < 2) return;
    std::vector<std::complex<float>> twiddles(n / 2);
    for (size_t k = 0; k < n / 2; ++k)
        twiddles[k] = std::polar(1.0f, static_cast<float>(-2.0 * M_PI * static_cast<double>(k) / n));
    transform(data, twiddles.data(), n / 2);
}

void spectrum(const float* samples, size_t n, float* out) {
    if (!powerOfTwo(n) || n < 64 || n > 8192)
        throw std::invalid_argument("spectrum size must be a power of two from 64 to 8192");
    const Tables& t = tablesFor(n);
    thread_local std::vector<std::complex<float>> buffer;
    // The last call's transform filled the whole buffer, so the padding half has to be zeroed
    // again.
    buffer.assign(2 * n, {0.0f, 0.0f});
    for (size_t i = 0; i < n; ++i) buffer[i] = {samples[i] * t.window[i], 0.0f};
    transform(buffer, t.twiddles.data(), t.twiddles.size());
    // Dividing by the window's sum undoes its loss of level; the 2 restores the half of a real
    // sine that lands in the negative frequencies.
    const float scale = 2.0f / t.windowSum;
    for (size_t k = 0; k < n; ++k) out[k] = std::abs(buffer[k]) * scale;
}

}  // namespace engine
