/*
 * Converts between clips and RIFF WAVE files, holding the whole file in memory both ways. Small
 * helpers assemble numbers byte by byte in little-endian order, so the result does not depend on
 * the host's byte order. Reading first walks the chunks, noting the format and where the data
 * lies, and converts samples only after the walk, so the two chunks may come in either order.
 */
#include "engine/synth/wav_file.h"

#include "engine/synth/sound_error.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

constexpr uint16_t formatPcm = 1;
constexpr uint16_t formatFloat = 3;
constexpr uint16_t formatExtensible = 0xFFFE;

void put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

uint32_t get(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
    return v;
}

}  // namespace

bool writeWav(const std::string& path, const AudioClip& clip) {
    // A clip with no channel count is written as mono, so the header never holds zero channels.
    const int channels = std::max(1, clip.channels);
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own 8-byte heading: 44 header bytes minus 8 is 36. Two-byte
    // samples keep the data even, so no pad byte is needed.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, formatPcm);
    put16(out, static_cast<uint16_t>(channels));
    put32(out, static_cast<uint32_t>(clip.sampleRate));
    // Bytes per second, then bytes per frame below: stereo at 44100 Hz gives 176400 and 4.
    put32(out, static_cast<uint32_t>(clip.sampleRate * channels * 2));
    put16(out, static_cast<uint16_t>(channels * 2));
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (float s : clip.samples) {
        // The same scale as reading (1/32768), so a round trip moves a sample by half a step at most.
        const long value = std::lround(static_cast<double>(std::isfinite(s) ? s : 0.0f) * 32768.0);
        // Full scale 1.0 becomes 32768, one past the top of 16 bits, so it is clamped to 32767;
        // -1.0 fits exactly. Infinities and NaN were turned into silence above, since lround has
        // no defined result for them.
        put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::clamp(value, -32768L, 32767L))));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

AudioClip readWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw SoundError(path + ": cannot open");
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    // The length test comes first so that the comparisons stay inside the bytes read. The size
    // stored in the RIFF heading is not consulted.
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        throw SoundError(path + ": not a RIFF WAVE file");

    // Zero and null mean not found yet; the checks after the walk rely on these starting values.
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    const unsigned char* samples = nullptr;
    size_t sampleBytes = 0;
    for (size_t at = 12; at + 8 <= size;) {
        const uint32_t chunk = get(data + at + 4, 4);
        const unsigned char* body = data + at + 8;
        // A chunk may claim more bytes than the file has left, so its body is limited to what is
        // there.
        const size_t available = std::min<size_t>(chunk, size - at - 8);
        if (std::memcmp(data + at, "fmt ", 4) == 0) {
            if (available < 16) throw SoundError(path + ": format chunk too short");
            format = static_cast<uint16_t>(get(body, 2));
            channels = static_cast<uint16_t>(get(body + 2, 2));
            rate = get(body + 4, 4);
            bits = static_cast<uint16_t>(get(body + 14, 2));
            if (format == formatExtensible) {
                // The real format sits at offset 24 of the body and takes two bytes, hence 26.
                if (available < 26) throw SoundError(path + ": extensible format chunk too short");
                format = static_cast<uint16_t>(get(body + 24, 2));  // first two bytes of the sub-format GUID
            }
        } else if (std::memcmp(data + at, "data", 4) == 0) {
            samples = body;
            sampleBytes = available;  // a header that overstates the data is read as far as it goes
        }
        // Chunks are padded to an even length: one of 5 bytes is stepped over by 8 + 5 + 1 = 14.
        // The step uses the stated size, so an overstated chunk ends the walk.
        at += 8 + static_cast<size_t>(chunk) + (chunk & 1);
    }
    if (channels == 0 || rate == 0) throw SoundError(path + ": no format chunk");
    if (!samples) throw SoundError(path + ": no data chunk");
    const bool pcm = format == formatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool floating = format == formatFloat && (bits == 32 || bits == 64);
    if (!pcm && !floating)
        throw SoundError(path + ": unsupported sample format " + std::to_string(format) + " with " +
                         std::to_string(bits) + " bits (PCM 8/16/24/32 or float 32/64)");

    AudioClip clip;
    clip.name = std::filesystem::path(path).stem().string();
    clip.sampleRate = static_cast<int>(rate);
    clip.channels = channels;
    const int width = bits / 8;
    // Whole-number division drops an incomplete last frame: 1003 bytes of 16-bit stereo give 501
    // samples, then 500.
    const size_t count = sampleBytes / width / channels * channels;
    clip.samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* p = samples + i * width;
        float v = 0.0f;
        if (floating && bits == 32) {
            const uint32_t raw = get(p, 4);
            // Copies the bit pattern rather than converting the number. Float samples are not
            // clipped, so values beyond -1..1 survive reading.
            std::memcpy(&v, &raw, 4);
        } else if (floating) {
            uint64_t raw = get(p, 4) | (static_cast<uint64_t>(get(p + 4, 4)) << 32);
            double d;
            std::memcpy(&d, &raw, 8);
            v = static_cast<float>(d);
        } else if (bits == 8) {
            // 8-bit WAVE samples are unsigned with silence at 128, so 0 reads as -1 and 255 as
            // about 0.992.
            v = (static_cast<int>(p[0]) - 128) / 128.0f;
        } else {
            // Sign-extend from the sample's width by shifting it to the top of 32 bits.
            const int32_t raw = static_cast<int32_t>(get(p, width) << (32 - bits));
            // With the sample at the top of 32 bits, one divisor serves every width: 16-bit 0x4000
            // becomes 0x40000000 and reads 0.5.
            v = static_cast<float>(raw / 2147483648.0);
        }
        clip.samples[i] = v;
    }
    return clip;
}

}  // namespace engine
