#pragma once
// How a need shows on its room's button: a percentage, an icon that fills from the bottom, and a
// pair of faces (entry 0 content, entry 1 in need). Each part is set in the scene and may be
// missing; a missing one is simply not shown.
#include <vector>

#include "engine/core/render.h"

namespace game {

struct Meter {
    engine::TextRenderer* text = nullptr;
    engine::SpriteRenderer* fill = nullptr;
    const std::vector<engine::GameObject*>* icons = nullptr;

    // "54%"; with decimals the level as it is ("34.7%"), up to seven significant digits.
    void showText(float level, bool decimals = false) const;
    void showFill(float level) const;
    void showIcons(float level) const;
    void show(float level, bool decimals = false) const {
        showFill(level);
        showIcons(level);
        showText(level, decimals);
    }
};

}  // namespace game
