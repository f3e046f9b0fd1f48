#pragma once

#include "engine/synth/recipe_renderer.h"
#include "engine/synth/spectrum.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine::test {

inline AudioClip render(const std::string& recipe, const std::string& name = "test.json") {
    return renderRecipe(nlohmann::json::parse(recipe), name);
}

inline float peakOf(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float v : samples) peak = std::max(peak, std::fabs(v));
    return peak;
}

// The loudest bin of an n-sample spectrum taken at `offset`.
inline size_t loudestBin(const std::vector<float>& samples, size_t offset, size_t n) {
    std::vector<float> bins(n);
    spectrum(samples.data() + offset, n, bins.data());
    return static_cast<size_t>(std::max_element(bins.begin() + 1, bins.end()) - bins.begin());
}

// The step across a loop's join, and a high percentile of the steps within the clip.
inline float joinStep(const std::vector<float>& s) { return std::fabs(s.front() - s.back()); }

inline float typicalLargeStep(const std::vector<float>& s) {
    std::vector<float> steps;
    steps.reserve(s.size());
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
    const size_t at = steps.size() * 99 / 100;
    std::nth_element(steps.begin(), steps.begin() + at, steps.end());
    return steps[at];
}

}  // namespace engine::test
