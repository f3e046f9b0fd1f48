#pragma once
// The cat on the desktop: while the game's window is minimised and the player has ticked the
// on-screen-cat box, she sits on the desktop in a small borderless window shaped to her outline,
// above the other windows, blinking now and then. She can be dragged about; a click (a press and
// release without dragging) brings the game back. Without a window manager or the X shape
// extension she stays away, with one log line.
#include <functional>
#include <memory>
#include <string>

namespace desktop {

class DesktopCat {
public:
    using LogLine = std::function<void(const std::string&)>;
    DesktopCat(std::string assetRoot, LogLine log);
    ~DesktopCat();
    DesktopCat(const DesktopCat&) = delete;
    DesktopCat& operator=(const DesktopCat&) = delete;

    // The player's choice, from the game.
    void setWanted(bool on) { wanted_ = on; }
    bool wanted() const { return wanted_; }
    // Once a frame, also while the game is paused: shows or hides her by the game window's state,
    // moves her while she is dragged, blinks. True when she was clicked: the game window has
    // been asked back (mapped, raised and activated).
    bool frame(unsigned long gameWindow, double dt);

    bool shown() const;
    unsigned long window() const;  // her X window, 0 when she has none
    // Whether an X window is minimised (iconic, or hidden by the window manager).
    bool minimised(unsigned long window);

private:
    struct Impl;
    bool start();
    std::string assets_;
    LogLine log_;
    bool wanted_ = false;
    bool tried_ = false;  // the display and its extensions have been looked at
    std::unique_ptr<Impl> impl_;
};

}  // namespace desktop
