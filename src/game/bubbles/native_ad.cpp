/*
 * Accepts a loaded ad only when its three texts are all filled.
 */
#include "game/bubbles/native_ad.h"

namespace game {

bool ProveriDaLiImaNativeInterstitial() {
    using N = KomunikacijaNativeAd;
    return N::imaNativeAd && !N::adtitleFace.empty() && !N::adCalltoActionFace.empty() && !N::adDescription.empty();
}

}  // namespace game
