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

AudioClip loadRecipe(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw SoundError(path + ": cannot open");
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(file, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& e) {
        throw SoundError(path + ": not valid JSON: " + e.what());
    }
    return renderRecipe(parseRecipe(json, path), std::filesystem::path(path).stem().string());
}

}  // namespace

AudioClip loadSound(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".json")
        return loadRecipe(path);
    if (extension == ".wav")
        return readWav(path);
    if (extension == ".ogg")
        return readOgg(path);
    throw SoundError(path + ": unknown kind of sound file (want .json, .wav or .ogg)");
}

}  // namespace engine
