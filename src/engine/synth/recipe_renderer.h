#pragma once

#include "engine/synth/audio_clip.h"
#include "engine/synth/recipe.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

// Renders a recipe (assets/sounds/README.md) to a mono clip called `name`.
// Throws SoundError naming `name` and the fault when the recipe is wrong.
AudioClip renderRecipe(const nlohmann::json& recipe, const std::string& name);

// The most samples one recipe may compute, its voices and its mix together: about a second of
// work, many times the longest song of the game. A recipe beyond it is refused with a SoundError.
inline constexpr double kMostRenderedSamples = 200e6;

// The samples a recipe would compute, counted without computing them.
double recipeWork(const Recipe& recipe);

// The same for a recipe already read; `name` becomes the clip's name.
AudioClip renderRecipe(const Recipe& recipe, const std::string& name);

}  // namespace engine
