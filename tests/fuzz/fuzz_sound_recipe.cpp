// The sound-recipe reader on any bytes: a recipe is refused with a SoundError or renders to
// finite samples. Recipes that would take long are only read and sized (the size limit itself
// is what keeps the game from spending an hour on one).
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/synth/recipe_parser.h"
#include "engine/synth/recipe_renderer.h"
#include "engine/synth/sound_error.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    struct TooDeep {};
    const nlohmann::json::parser_callback_t bounded = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > 64) throw TooDeep{};
        return true;
    };
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(data, data + size, bounded, true, /*ignore_comments=*/true);
    } catch (const TooDeep&) {
        return 0;
    } catch (const nlohmann::json::exception&) {
        return 0;
    }
    try {
        const engine::Recipe recipe = engine::parseRecipe(json, "fuzz.json");
        if (engine::recipeWork(recipe) > 2e6) return 0;
        const engine::AudioClip clip = engine::renderRecipe(recipe, "fuzz");
        for (float s : clip.samples)
            if (!std::isfinite(s)) __builtin_trap();
    } catch (const engine::SoundError&) {}
    return 0;
}
