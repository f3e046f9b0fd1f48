#pragma once
// The game's window: portrait by default, resizable, F11 for full screen. Mouse = finger,
// Escape/Backspace = the device back key, focus lost / minimised = app paused.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/render.h"

namespace desktop {

struct WindowCallbacks {
    std::function<void()> closed;      // the window's close button
    std::function<void(bool)> paused;  // true on focus lost, false when it comes back
    std::function<void(engine::Vec2)> resized;
};

class DrawListRenderer;

class Window {
public:
    // Throws std::runtime_error with a clear message when there is no display.
    Window(engine::Vec2 size, bool fullscreen, std::vector<std::string> fonts, std::string assetRoot);
    ~Window();

    // Moves window events into the engine's input. `acceptInput` false drops touches and keys
    // (a script is driving), but close, focus and size still count.
    void pollEvents(engine::Input& input, const WindowCallbacks& cb, bool acceptInput = true);
    void draw(const engine::DrawList& list);
    // When the engine has loaded another scene: its art starts rasterising on the workers,
    // hidden rooms too, so that they are ready before the player opens them.
    void prefetchArt(const engine::Engine& engine);

    void display();
    bool open() const;
    engine::Vec2 size() const;
    bool saveScreenshot(const std::string& path, std::string* error);
    // Draws a list off screen (at the list's own screen size) into a PNG file.
    bool renderToFile(const engine::DrawList& list, const std::string& path, std::string* error);
    void setTitle(const std::string& t);
    // The window's X11 id, for code that talks to the window manager about it.
    unsigned long nativeHandle() const;

    // True when a display can be opened at all.
    static bool displayAvailable();
    // True for the GL renderers that draw on the CPU (by the name GL gives).
    static bool isSoftwareRenderer(const char* glRendererName);

private:
    void create();
    void applyIcon();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace desktop
