/*
 * Picks a bubble number by asking about the promoted apps in order and mapping the chosen one to
 * its bubble.
 */
#include "game/bubbles/izbor_bubble.h"

#include <algorithm>

namespace game {

int ProveriBubbleZaEksterneIgre(const std::vector<Promocija>& apps, const AppInstallQuery* host) {
    const int asked = std::min(static_cast<int>(apps.size()), kPitaneAplikacije);
    // Three listed apps give 2; with two or fewer there is no third, so -1.
    if (!host) return asked > 2 ? 2 : -1;
    for (int i = 0; i < asked; ++i)
        if (!host->IsAppInstalled(apps[static_cast<std::size_t>(i)].paket)) return i;
    return -1;
}

int izaberiBubble(bool nativeSpreman, bool chartboost, const std::vector<Promocija>& apps,
                  const AppInstallQuery* host) {
    if (nativeSpreman && !chartboost) return kNativeBubble;
    const int app = ProveriBubbleZaEksterneIgre(apps, host);
    // App 1 shows bubble 3.
    return app < 0 ? kBezBubble : kBubbleAplikacije[static_cast<std::size_t>(app)];
}

}  // namespace game
