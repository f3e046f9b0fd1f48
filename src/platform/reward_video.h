#pragma once
// A rewarded video. The phone's host plays an advertiser's; the desktop has none and plays a
// clip of the game's own, drawn by the game over whatever is on screen.
#include <functional>

namespace platform {

class RewardVideoPlayer {
public:
    virtual ~RewardVideoPlayer() = default;
    // Starts a video; `done` hears, on the main thread, whether it was watched to the end.
    // False (and `done` never called) when one is already playing or nothing can be shown.
    virtual bool play(std::function<void(bool watchedToEnd)> done) = 0;
};

}  // namespace platform
