#include "desktop/window.h"

#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "desktop/draw_renderer.h"
#include "desktop/raster/svg_raster.h"

namespace desktop {

struct Window::Impl {
    sf::RenderWindow window;
    engine::Vec2 windowedSize;
    bool fullscreen = false;
    bool pointerDown = false;
    std::unique_ptr<DrawListRenderer> renderer;
    Bitmap icon;  // the cat's face for the task bar, rasterised once
    std::string prefetchedScene;
    engine::Vec2 prefetchedSize{};
    // On a software renderer every pixel drawn costs the CPU. There the frame is not swapped
    // but copied from the back buffer to the window where it changed, which leaves the back
    // buffer as it was: the next frame draws only what changed in it.
    void (*copyRect)(Display*, GLXDrawable, int, int, int, int) = nullptr;  // null: swap whole frames
    bool lastFrameKept = false;  // the back buffer holds the last frame drawn
    bool showWhole = true;       // the window needs every pixel again
    Display* events = nullptr;   // our own connection, for hearing that the window needs its pixels
    int framesDrawn = 0;         // counted up to the second
    ~Impl() {
        if (events) XCloseDisplay(events);
    }
};

namespace {
// The X class the desktop entry names in StartupWMClass, so that the task bar and the menu
// agree that this window is the game.
constexpr const char* kWindowClass = "Maca";
constexpr const char* kWindowInstance = "maca";
constexpr int kIconPx = 128;

void setWindowClass(sf::WindowHandle handle) {
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) return;
    XClassHint hint;
    hint.res_name = const_cast<char*>(kWindowInstance);
    hint.res_class = const_cast<char*>(kWindowClass);
    XSetClassHint(dpy, static_cast<::Window>(handle), &hint);
    XFlush(dpy);
    XCloseDisplay(dpy);
}
}  // namespace

bool Window::displayAvailable() {
    const char* d = std::getenv("DISPLAY");
    if (!d || !*d) return false;
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) return false;
    XCloseDisplay(dpy);
    return true;
}

Window::Window(engine::Vec2 size, bool fullscreen, std::vector<std::string> fonts, std::string assetRoot) {
    // Checked before any SFML object exists: SFML opens the display as soon as a window object
    // is made, and aborts the process when it cannot.
    if (!displayAvailable())
        throw std::runtime_error(
            "no display found (DISPLAY is not set or the X server cannot be reached). "
            "To run without a window use: maca --headless --script FILE");
    impl_ = std::make_unique<Impl>();
    impl_->windowedSize = size;
    impl_->fullscreen = fullscreen;
    impl_->renderer = std::make_unique<DrawListRenderer>(assetRoot, std::move(fonts));
    // Fonts found and opened, and the icon drawn, while the display makes the GL context.
    Bitmap icon;  // handed to the window once both are done
    std::thread warm([this, &assetRoot, &icon] {
        impl_->renderer->warmUp();
        SvgRasterizer svg(assetRoot);
        if (const Bitmap* b = svg.rasterize("art/icon.svg", kIconPx, kIconPx)) icon = *b;
    });
    try {
        create();
    } catch (...) {
        warm.join();
        throw;
    }
    warm.join();
    impl_->icon = std::move(icon);
    applyIcon();
}

Window::~Window() = default;

void Window::create() {
    sf::ContextSettings cs;
    // No multisampling: the art arrives already smoothed by its rasteriser, and 4x samples cost
    // half of every frame on a software renderer for a few hundred edge pixels of plain shapes.
    cs.antialiasingLevel = 0;
    if (impl_->fullscreen) {
        impl_->window.create(sf::VideoMode::getDesktopMode(), "Maca", sf::Style::Fullscreen, cs);
    } else {
        impl_->window.create(
            sf::VideoMode(static_cast<unsigned>(impl_->windowedSize.x), static_cast<unsigned>(impl_->windowedSize.y)),
            "Maca", sf::Style::Default, cs);
    }
    setWindowClass(impl_->window.getSystemHandle());
    applyIcon();
    impl_->window.setVerticalSyncEnabled(true);
    impl_->window.setKeyRepeatEnabled(false);
    Impl& m = *impl_;
    (void)m.window.setActive(true);
    m.copyRect = nullptr;
    m.lastFrameKept = false;
    m.showWhole = true;
    if (isSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)))) {
        Display* dpy = glXGetCurrentDisplay();
        const char* ext = dpy ? glXQueryExtensionsString(dpy, DefaultScreen(dpy)) : nullptr;
        if (ext && std::strstr(ext, "GLX_MESA_copy_sub_buffer"))
            m.copyRect = reinterpret_cast<void (*)(Display*, GLXDrawable, int, int, int, int)>(
                glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
    }
    if (m.copyRect) {
        if (!m.events) m.events = XOpenDisplay(nullptr);
        if (m.events) {
            XSelectInput(m.events, static_cast<::Window>(m.window.getSystemHandle()),
                         ExposureMask | StructureNotifyMask);
            XFlush(m.events);
        } else {
            m.copyRect = nullptr;  // deaf to an uncovered window, it would keep stale parts: swap whole frames
        }
    }
}

bool Window::isSoftwareRenderer(const char* name) {
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (std::strstr(name, soft)) return true;
    return false;
}

void Window::applyIcon() {
    if (!impl_->icon.empty() && impl_->window.isOpen())
        impl_->window.setIcon(static_cast<unsigned>(impl_->icon.width), static_cast<unsigned>(impl_->icon.height),
                              impl_->icon.rgba.data());
}

bool Window::open() const { return impl_->window.isOpen(); }

engine::Vec2 Window::size() const {
    auto s = impl_->window.getSize();
    return {static_cast<float>(s.x), static_cast<float>(s.y)};
}

void Window::setTitle(const std::string& t) { impl_->window.setTitle(t); }

namespace {
bool mapKey(sf::Keyboard::Key k, engine::Key& out) {
    using K = sf::Keyboard;
    switch (k) {
        case K::Escape:
        case K::BackSpace: out = engine::Key::Back; return true;
        case K::Space: out = engine::Key::Space; return true;
        case K::Enter: out = engine::Key::Enter; return true;
        case K::Left: out = engine::Key::Left; return true;
        case K::Right: out = engine::Key::Right; return true;
        case K::Up: out = engine::Key::Up; return true;
        case K::Down: out = engine::Key::Down; return true;
        case K::Semicolon: out = engine::Key::Semicolon; return true;
        case K::Quote: out = engine::Key::Quote; return true;
        default: break;
    }
    if (k >= K::A && k <= K::Z) {
        const char name[2] = {static_cast<char>('a' + (k - K::A)), 0};
        return engine::keyFromName(name, out);
    }
    return false;
}
}  // namespace

void Window::pollEvents(engine::Input& input, const WindowCallbacks& cb, bool acceptInput) {
    sf::Event ev;
    const float h = size().y;
    auto toScreen = [h](int x, int y) { return engine::Vec2{static_cast<float>(x), h - static_cast<float>(y)}; };
    while (impl_->window.pollEvent(ev)) {
        switch (ev.type) {
            case sf::Event::Closed:
                if (cb.closed) cb.closed();
                break;
            case sf::Event::LostFocus:
                if (cb.paused) cb.paused(true);
                if (impl_->pointerDown) {  // a finger lifted while we were away
                    impl_->pointerDown = false;
                    input.pointerUp(input.mousePosition());
                }
                break;
            case sf::Event::GainedFocus:
                if (cb.paused) cb.paused(false);
                break;
            case sf::Event::Resized: {
                sf::FloatRect area(0, 0, static_cast<float>(ev.size.width), static_cast<float>(ev.size.height));
                impl_->window.setView(sf::View(area));
                impl_->lastFrameKept = false;  // a new back buffer
                if (!impl_->fullscreen)
                    impl_->windowedSize = {static_cast<float>(ev.size.width), static_cast<float>(ev.size.height)};
                if (cb.resized) cb.resized(size());
                break;
            }
            case sf::Event::MouseButtonPressed:
                if (acceptInput && ev.mouseButton.button == sf::Mouse::Left) {
                    impl_->pointerDown = true;
                    input.pointerDown(toScreen(ev.mouseButton.x, ev.mouseButton.y));
                }
                break;
            case sf::Event::MouseButtonReleased:
                if (acceptInput && ev.mouseButton.button == sf::Mouse::Left && impl_->pointerDown) {
                    impl_->pointerDown = false;
                    input.pointerUp(toScreen(ev.mouseButton.x, ev.mouseButton.y));
                }
                break;
            case sf::Event::MouseMoved:
                if (acceptInput) input.pointerMove(toScreen(ev.mouseMove.x, ev.mouseMove.y));
                break;
            case sf::Event::MouseWheelScrolled:
                if (acceptInput && ev.mouseWheelScroll.wheel == sf::Mouse::VerticalWheel)
                    input.wheel(ev.mouseWheelScroll.delta);
                break;
            case sf::Event::KeyPressed:
            case sf::Event::KeyReleased: {
                if (ev.key.code == sf::Keyboard::F11) {
                    if (ev.type == sf::Event::KeyReleased) {
                        impl_->fullscreen = !impl_->fullscreen;
                        create();
                        if (cb.resized) cb.resized(size());
                    }
                    break;
                }
                engine::Key k;
                if (acceptInput && mapKey(ev.key.code, k)) {
                    if (ev.type == sf::Event::KeyPressed) input.keyDown(k);
                    else input.keyUp(k);
                }
                break;
            }
            default: break;
        }
    }
}

void Window::draw(const engine::DrawList& list) {
    Impl& m = *impl_;
    m.renderer->drawKept(m.window, list, m.lastFrameKept);
    // From the second frame on (the first one is waited for), one way of drawing a frame is
    // readied until all are.
    if (m.framesDrawn < 2) ++m.framesDrawn;
    if (m.framesDrawn > 1) m.renderer->warmUpShaders(m.window);
}

void Window::prefetchArt(const engine::Engine& engine) {
    // A new scene, or the same one at another window size (its art's sizes change with it).
    if (engine.scene().name == impl_->prefetchedScene && engine.screenSize() == impl_->prefetchedSize) return;
    impl_->prefetchedScene = engine.scene().name;
    impl_->prefetchedSize = engine.screenSize();
    std::vector<engine::ArtUse> uses;
    engine.artOfScene(uses);
    impl_->renderer->prefetch(uses);
}

void Window::display() {
    Impl& m = *impl_;
    if (!m.copyRect) {
        m.window.display();
        return;
    }
    (void)m.window.setActive(true);
    // A part of the window shown again (uncovered, mapped, moved) needs its pixels from us:
    // the whole back buffer goes to the window then. A frame drawn whole (the first, after a
    // resize) names the whole window among the places it drew.
    if (m.events)
        while (XPending(m.events) > 0) {
            XEvent ev;
            XNextEvent(m.events, &ev);
            if (ev.type == Expose || ev.type == MapNotify || ev.type == ConfigureNotify) m.showWhole = true;
        }
    Display* dpy = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    const int h = static_cast<int>(m.window.getSize().y);
    if (m.showWhole) {
        m.copyRect(dpy, drawable, 0, 0, static_cast<int>(m.window.getSize().x), h);
    } else {
        for (const PixelRect& r : m.renderer->lastAreas())
            m.copyRect(dpy, drawable, r.x0, h - r.y1, r.x1 - r.x0, r.y1 - r.y0);
    }
    m.showWhole = false;
    m.lastFrameKept = true;
}

bool Window::saveScreenshot(const std::string& path, std::string* error) {
    sf::Texture tex;
    auto s = impl_->window.getSize();
    if (!tex.create(s.x, s.y)) {
        if (error) *error = "cannot make a texture for the screenshot";
        return false;
    }
    tex.update(impl_->window);
    sf::Image img = tex.copyToImage();
    if (!img.saveToFile(path)) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace desktop

namespace desktop {

bool Window::renderToFile(const engine::DrawList& list, const std::string& path, std::string* error) {
    sf::RenderTexture target;
    if (!target.create(static_cast<unsigned>(list.screenSize.x), static_cast<unsigned>(list.screenSize.y))) {
        if (error) *error = "cannot make an off-screen picture of that size";
        return false;
    }
    impl_->renderer->draw(target, list);
    target.display();
    if (!target.getTexture().copyToImage().saveToFile(path)) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

unsigned long Window::nativeHandle() const { return static_cast<unsigned long>(impl_->window.getSystemHandle()); }

}  // namespace desktop
