/*
 * Decodes a whole Vorbis file into memory, block by block, as interleaved floats. Once the file is
 * open, the decoder must be cleared before a refusal is thrown, as ov_clear also closes the file.
 */
#include "engine/synth/ogg_file.h"

#include "engine/synth/sound_error.h"

#include <vorbis/vorbisfile.h>

#include <filesystem>

namespace engine {

AudioClip readOgg(const std::string& path) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) throw SoundError(path + ": not an Ogg Vorbis file or cannot open");
    const vorbis_info* info = ov_info(&vf, -1);
    AudioClip clip;
    clip.name = std::filesystem::path(path).stem().string();
    clip.sampleRate = static_cast<int>(info->rate);
    clip.channels = info->channels;
    // Only a hint for the reserve: it is negative when the length is unknown, and the loop reads
    // to the end regardless.
    const ogg_int64_t total = ov_pcm_total(&vf, -1);
    if (total > 0) clip.samples.reserve(static_cast<size_t>(total) * clip.channels);
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long frames = ov_read_float(&vf, &pcm, 4096, &section);
        if (frames == 0) break;
        // A gap in the data also reads as negative, so such a file is refused, not shortened.
        if (frames < 0) {
            ov_clear(&vf);
            throw SoundError(path + ": damaged Ogg Vorbis data");
        }
        // A chained file may change its layout between sections; keep the first one's.
        const vorbis_info* now = ov_info(&vf, section);
        if (now->channels != clip.channels) {
            ov_clear(&vf);
            throw SoundError(path + ": channel count changes inside the file");
        }
        for (long f = 0; f < frames; ++f)
            for (int c = 0; c < clip.channels; ++c) clip.samples.push_back(pcm[c][f]);
    }
    ov_clear(&vf);
    return clip;
}

}  // namespace engine
