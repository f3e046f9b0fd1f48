/*
 * Keeps the shared bubble flag in step with its object being enabled, and turns a press and
 * release under one camera into a call on ThinkBubbles, which does the actual closing, opening or
 * fulfilling.
 */
#include "game/bubbles/pozicija_bubbles.h"

#include "engine/core/engine.h"
#include "game/bubbles/promocije.h"
#include "game/bubbles/think_bubbles.h"

namespace game {

void PozicijaBubbles::describe(engine::Describe<PozicijaBubbles>& d) { MACA_FIELDS(d, HudCamera, bubbles); }

void PozicijaBubbles::onEnable() { ThinkBubbles::PrikazanBubble = true; }

void PozicijaBubbles::onDisable() { ThinkBubbles::PrikazanBubble = false; }

void PozicijaBubbles::update() {
    engine::Engine& e = engine();
    // Recorded only on the frame the button goes down, while releases are polled each frame.
    if (e.input().getMouseButtonDown(0)) rez2dKamera = press_.pressed(e, HudCamera, 30);
    const std::string released = press_.released(e, HudCamera, 30);
    if (!released.empty()) pusteno(released);
}

void PozicijaBubbles::pusteno(const std::string& name) {
    if (!bubbles) return;
    // "PromoDugme3" gives app 2; names of other buttons give -1 and fall through to the
    // comparisons.
    if (const int app = promocijaZaDugme(name); app >= 0) {
        bubbles->OtvoriProdavnicu(app);
    } else if (name == "Image" || name == "nativeAdDugme") {
        bubbles->ZatvoriNativeAd(1.0);
    } else if (name == "ZeljaDugme") {
        bubbles->IspuniZelju();
    } else if (name == "CloseNativeAd") {
        bubbles->ZatvoriNativeAd(0);
    }
    // "adchoiceDugme", the ad network's own badge, does nothing here.
}

}  // namespace game
