#include "game/needs/meter.h"

#include <cstdio>

namespace game {

void Meter::showText(float level, bool decimals) const {
    if (!text) return;
    char buf[32];
    if (decimals) std::snprintf(buf, sizeof buf, "%.7g%%", static_cast<double>(level));
    else std::snprintf(buf, sizeof buf, "%d%%", static_cast<int>(level));
    text->text = buf;
}

void Meter::showFill(float level) const {
    if (!fill) return;
    // The material cuts away the top of the icon down to the level.
    const float c = 1.0f - level / 100.0f;
    fill->material.setFloat("_Cutoff", c > 0.01f ? c : 0.02f);
}

void Meter::showIcons(float level) const {
    if (!icons || icons->size() < 2) return;
    const bool content = level > 49;
    if (auto* o = (*icons)[0]) o->setActive(content);
    if (auto* o = (*icons)[1]) o->setActive(!content);
}

}  // namespace game
