#pragma once
// The native ad as the thought bubbles see it: the host bridge's report of a loaded ad and its
// texts, and the ad source that holds its pictures.
#include <string>

#include "engine/core/component.h"
#include "game/frame/shared_flags.h"

namespace game {

// Kept by the host bridge ("Komunikacija") and set by the ad source when an ad has loaded.
using KomunikacijaNativeAd = KomunikacijaFlags;

// A native ad is ready to show: one is loaded and it has all its texts.
bool ProveriDaLiImaNativeInterstitial();

// The native-ad source of the ad placements: the loaded ad's pictures (art paths, empty when it
// has none) and a request to load another. The bubbles find it as a component of the scene.
class NativeAdSource : public engine::Component {
public:
    virtual std::string icon() const = 0;
    virtual std::string bigImage() const = 0;
    virtual void reload() = 0;
};

}  // namespace game
