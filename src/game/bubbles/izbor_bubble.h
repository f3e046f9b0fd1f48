#pragma once
// Which thought the cat has: the native ad when one is ready, else the first promoted app the
// player does not have yet.
#include <array>
#include <string>
#include <vector>

#include "game/bubbles/promocije.h"

namespace game {

// What the thought bubbles ask the host bridge on "Komunikacija"; its component answers by
// implementing this. A bridge that does not is taken to answer every package as installed.
class AppInstallQuery {
public:
    virtual ~AppInstallQuery() = default;
    virtual bool IsAppInstalled(const std::string& paket) const = 0;
};

// The bubble of each promoted app, in the configuration's order; only the first four are asked
// about, the fifth has a button but is never chosen.
inline constexpr std::array<int, 5> kBubbleAplikacije{0, 3, 4, 1, 2};
inline constexpr int kPitaneAplikacije = 4;
inline constexpr int kNativeBubble = 5;
inline constexpr int kBezBubble = -1;

// The app to promote (0-based), or -1. Without a host bridge (`host` null) the answer is the
// third app, as there is nobody to ask; with one, the first of the four not installed.
int ProveriBubbleZaEksterneIgre(const std::vector<Promocija>& apps, const AppInstallQuery* host);

// The bubble to show (0..5), or -1. The native ad wins when it is ready and no full-screen ad
// covers the game.
int izaberiBubble(bool nativeSpreman, bool chartboost, const std::vector<Promocija>& apps, const AppInstallQuery* host);

}  // namespace game
