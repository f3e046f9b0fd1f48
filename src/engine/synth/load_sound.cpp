#include "engine/synth/load_sound.h"

#include "engine/synth/ogg_file.h"
#include "engine/synth/recipe_parser.h"
#include "engine/synth/recipe_renderer.h"
#include "engine/synth/sound_error.h"
#include "engine/synth/wav_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {

AudioClip loadRecipe(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw SoundError(path + ": cannot open");
    nlohmann::json json;
    // Recipes are a few levels deep; a file nested far deeper is refused as it is read.
    struct TooDeep {};
    constexpr int kMostLevels = 64;
    const nlohmann::json::parser_callback_t bounded = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMostLevels) throw TooDeep{};
        return true;
    };
    try {
        json = nlohmann::json::parse(file, bounded, true, /*ignore_comments=*/true);
    } catch (const TooDeep&) {
        throw SoundError(path + ": nested deeper than " + std::to_string(kMostLevels) + " levels");
    } catch (const nlohmann::json::exception& e) {
        throw SoundError(path + ": not valid JSON: " + e.what());
    }
    // Rendered under the file's name, so that a refusal names the file; the clip takes the stem.
    AudioClip clip = renderRecipe(parseRecipe(json, path), path);
    clip.name = std::filesystem::path(path).stem().string();
    return clip;
}

}  // namespace

AudioClip loadSound(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".json") return loadRecipe(path);
    if (extension == ".wav") return readWav(path);
    if (extension == ".ogg") return readOgg(path);
    throw SoundError(path + ": unknown kind of sound file (want .json, .wav or .ogg)");
}

}  // namespace engine
