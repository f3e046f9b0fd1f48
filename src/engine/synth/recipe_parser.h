#pragma once

#include "engine/synth/recipe.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

// Reads a recipe's JSON and checks every field. `where` starts every error message, usually the
// file name: "sounds/click.json: layer 2: unknown wave "sqare"". Layers and notes count from 0.
Recipe parseRecipe(const nlohmann::json& json, const std::string& where);

}  // namespace engine
