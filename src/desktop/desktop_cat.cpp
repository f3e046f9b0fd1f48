/*
 * Shows a picture in an X11 window of its own, over its own display connection, and tells the
 * caller when it is clicked. Everything is driven by frame(): the first call with the wish set
 * runs start(), which checks the display, rasterises both pictures, turns them into pixels and
 * builds the shaped window. Later calls read the game window's state on a timer, map or unmap the
 * window, drain the X events, step the blink and last act on a click. What lasts between frames
 * sits in Impl, which is handed to impl_ only once start() has got through every step.
 */
#include "desktop/desktop_cat.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <cstring>
#include <vector>

#include "desktop/raster/svg_raster.h"

namespace desktop {

namespace {
constexpr const char* kOpen = "art/desktop_cat.svg";
constexpr const char* kBlink = "art/desktop_cat_blink.svg";
constexpr int kHeight = 200;         // pixels
constexpr double kBlinkEvery = 4.0;  // seconds between blinks
constexpr double kBlinkFor = 0.16;
constexpr double kLookEvery = 0.25;  // how often the game window's state is read
// Measured on each axis by itself: 4 pixels off is still a click, 5 makes it a drag.
constexpr int kDragSlop = 4;         // pixels a click may wander
}  // namespace

struct DesktopCat::Impl {
    Display* dpy = nullptr;
    Window win = 0;
    Visual* visual = nullptr;
    int depth = 0;
    Colormap colormap = 0;
    GC gc = nullptr;
    int width = 0, height = 0;
    // Both hold width * height pixels, row after row with no padding; put() relies on that size.
    std::vector<uint32_t> open, blink;  // pixels for the window's visual
    Pixmap mask = 0;
    bool mapped = false, blinking = false;
    // lookClock starts full, so the first frame reads the game window's state at once.
    double blinkClock = 0, lookClock = kLookEvery;
    bool minimisedCached = false;
    // dragging
    bool pressed = false, dragged = false;
    // The press is in root coordinates. winX and winY are the window's corner when a drag began,
    // and stay so until the button is released.
    int pressX = 0, pressY = 0, winX = 0, winY = 0;

    // Also runs when start() gives up half way, so each resource is checked first. The connection
    // closes last because the other calls need it.
    ~Impl() {
        if (!dpy) return;
        if (gc) XFreeGC(dpy, gc);
        if (mask) XFreePixmap(dpy, mask);
        if (win) XDestroyWindow(dpy, win);
        if (colormap) XFreeColormap(dpy, colormap);
        XCloseDisplay(dpy);
    }
    Atom atom(const char* name) const { return XInternAtom(dpy, name, False); }

    void put(const std::vector<uint32_t>& px) {
        XImage* img = XCreateImage(dpy, visual, static_cast<unsigned>(depth), ZPixmap, 0,
                                   reinterpret_cast<char*>(const_cast<uint32_t*>(px.data())),
                                   static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
        if (!img) return;
        XPutImage(dpy, win, gc, img, 0, 0, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
        // XDestroyImage frees the data it points to as well, and this memory belongs to a vector,
        // so the pointer is taken away first.
        img->data = nullptr;  // the pixels are ours
        XDestroyImage(img);
    }
    void redraw() {
        if (mapped) put(blinking ? blink : open);
        XFlush(dpy);
    }
};

DesktopCat::DesktopCat(std::string assetRoot, LogLine log) : assets_(std::move(assetRoot)), log_(std::move(log)) {}
// Defined here, where Impl is a complete type, as unique_ptr needs in order to delete it.
DesktopCat::~DesktopCat() = default;

bool DesktopCat::shown() const { return impl_ && impl_->mapped; }
unsigned long DesktopCat::window() const { return impl_ ? impl_->win : 0; }

// Her pictures, as pixels for a visual with 32 bits (straight alpha kept for a compositing
// desktop) or 24 (the shape mask cuts her out).
static bool pixels(const Bitmap& b, bool argb, std::vector<uint32_t>& out) {
    out.resize(static_cast<std::size_t>(b.width) * b.height);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            const uint8_t* p = b.pixel(x, y);
            uint32_t a = p[3], r = p[0], g = p[1], bl = p[2];
            if (argb) {  // premultiplied for the compositor
                // Integer division rounds down: red 200 at alpha 128 becomes 25600 / 255 = 100.
                r = r * a / 255;
                g = g * a / 255;
                bl = bl * a / 255;
            } else {
                a = 255;
            }
            out[static_cast<std::size_t>(y) * b.width + x] = (a << 24) | (r << 16) | (g << 8) | bl;
        }
    return true;
}

bool DesktopCat::start() {
    // Set before anything can fail, so a failed start is neither repeated nor logged again every
    // frame.
    tried_ = true;
    auto impl = std::make_unique<Impl>();
    impl->dpy = XOpenDisplay(nullptr);
    if (!impl->dpy) {
        log_("the cat on the desktop: no display");
        return false;
    }
    Display* dpy = impl->dpy;
    int ev = 0, err = 0;
    if (!XShapeQueryExtension(dpy, &ev, &err)) {
        log_("the cat on the desktop: the display has no shape extension; she stays in the game");
        return false;
    }
    // A window manager says so on the root window.
    Atom type = 0;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    const Window root = DefaultRootWindow(dpy);
    const bool wm = XGetWindowProperty(dpy, root, impl->atom("_NET_SUPPORTING_WM_CHECK"), 0, 1, False, XA_WINDOW, &type,
                                       &format, &n, &after, &data) == Success &&
        data && n == 1;
    if (data) XFree(data);
    if (!wm) {
        log_("the cat on the desktop: no window manager; she stays in the game");
        return false;
    }

    SvgRasterizer svg(assets_);
    const auto size = svg.intrinsicSize(kOpen);
    if (!size || size->y <= 0) {
        log_("the cat on the desktop: " + svg.lastError());
        return false;
    }
    impl->height = kHeight;
    // The width follows the picture's own proportions: one of 300 by 400 gives 200 * 300 / 400 =
    // 150. The check above keeps the division from meeting a zero height.
    impl->width = static_cast<int>(kHeight * size->x / size->y);
    const Bitmap* open = svg.rasterize(kOpen, impl->width, impl->height);
    const Bitmap* blink = open ? svg.rasterize(kBlink, impl->width, impl->height) : nullptr;
    if (!open || !blink) {
        log_("the cat on the desktop: " + svg.lastError());
        return false;
    }

    const int screen = DefaultScreen(dpy);
    XVisualInfo vi{};
    // A 32-bit visual carries alpha, so soft edges can blend with the desktop. Otherwise the
    // default visual is used with opaque pixels.
    const bool argb = XMatchVisualInfo(dpy, screen, 32, TrueColor, &vi) != 0;
    impl->visual = argb ? vi.visual : DefaultVisual(dpy, screen);
    impl->depth = argb ? 32 : DefaultDepth(dpy, screen);
    impl->colormap = XCreateColormap(dpy, root, impl->visual, AllocNone);
    pixels(*open, argb, impl->open);
    pixels(*blink, argb, impl->blink);

    XSetWindowAttributes a{};
    a.colormap = impl->colormap;
    // Must be given, with the colormap: a window whose depth differs from its parent's cannot
    // inherit the parent's border, and creation would end in BadMatch.
    a.border_pixel = 0;
    a.background_pixel = 0;
    a.override_redirect = True;  // no frame, no title: just her
    a.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
    impl->winX = DisplayWidth(dpy, screen) - impl->width - 48;
    impl->winY = DisplayHeight(dpy, screen) - impl->height - 96;
    impl->win = XCreateWindow(dpy, root, impl->winX, impl->winY, static_cast<unsigned>(impl->width),
                              static_cast<unsigned>(impl->height), 0, impl->depth, InputOutput, impl->visual,
                              CWColormap | CWBorderPixel | CWBackPixel | CWOverrideRedirect | CWEventMask, &a);
    XStoreName(dpy, impl->win, "Maca");
    XClassHint hint{const_cast<char*>("maca-desktop-cat"), const_cast<char*>("maca")};
    XSetClassHint(dpy, impl->win, &hint);
    impl->gc = XCreateGC(dpy, impl->win, 0, nullptr);

    // Her outline: pixels at least half opaque.
    const int stride = (impl->width + 7) / 8;
    // One bit per pixel, lowest bit leftmost, rows padded to whole bytes as XCreateBitmapFromData
    // expects. A width of 150 takes 19 bytes a row; pixel x = 10 is bit 2 of byte 1.
    std::vector<char> bits(static_cast<std::size_t>(stride) * impl->height, 0);
    for (int y = 0; y < impl->height; ++y)
        for (int x = 0; x < impl->width; ++x)
            if (open->pixel(x, y)[3] >= 128)
                bits[static_cast<std::size_t>(y) * stride + x / 8] |= static_cast<char>(1 << (x % 8));
    impl->mask = XCreateBitmapFromData(dpy, impl->win, bits.data(), static_cast<unsigned>(impl->width),
                                       static_cast<unsigned>(impl->height));
    // The bounding shape limits what is seen, the input shape what can be clicked; outside the
    // outline, clicks reach whatever lies below. Both apply on a 32-bit visual too.
    XShapeCombineMask(dpy, impl->win, ShapeBounding, 0, 0, impl->mask, ShapeSet);
    XShapeCombineMask(dpy, impl->win, ShapeInput, 0, 0, impl->mask, ShapeSet);
    XFlush(dpy);
    impl_ = std::move(impl);
    return true;
}

// Asks for two signs, since window managers differ: the state in WM_STATE, then the hidden atom in
// the _NET_WM_STATE list. Without a connection or a window the answer is false.
bool DesktopCat::minimised(unsigned long w) {
    if (!impl_ || !w) return false;
    Display* dpy = impl_->dpy;
    Atom type = 0;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    bool iconic = false;
    if (XGetWindowProperty(dpy, w, impl_->atom("WM_STATE"), 0, 2, False, AnyPropertyType, &type, &format, &n, &after,
                           &data) == Success &&
        data && n >= 1 && format == 32)
        iconic = reinterpret_cast<long*>(data)[0] == IconicState;
    if (data) XFree(data);
    // The second query is skipped when iconic is already true; without this reset the XFree after
    // it would free the same block twice.
    data = nullptr;
    if (!iconic &&
        XGetWindowProperty(dpy, w, impl_->atom("_NET_WM_STATE"), 0, 32, False, XA_ATOM, &type, &format, &n, &after,
                           &data) == Success &&
        data) {
        const Atom hidden = impl_->atom("_NET_WM_STATE_HIDDEN");
        for (unsigned long i = 0; i < n; ++i)
            if (reinterpret_cast<Atom*>(data)[i] == hidden) iconic = true;
    }
    if (data) XFree(data);
    return iconic;
}

bool DesktopCat::frame(unsigned long gameWindow, double dt) {
    // Nothing is opened until she is wanted. If she is still shown when the wish ends, the call
    // goes on so that she gets hidden.
    if (!wanted_ && !shown()) return false;
    if (!tried_ && !start()) return false;
    if (!impl_) return false;
    Impl& m = *impl_;
    Display* dpy = m.dpy;

    m.lookClock += dt;
    if (m.lookClock >= kLookEvery) {
        // Each reading waits for answers from the X server, so it happens about four times a
        // second and the frames between use the cached value.
        m.lookClock = 0;
        m.minimisedCached = minimised(gameWindow);
    }
    const bool show = wanted_ && m.minimisedCached;
    if (show != m.mapped) {
        if (show) {
            XMapRaised(dpy, m.win);
        } else {
            XUnmapWindow(dpy, m.win);
            // The release may never arrive once the window is gone; a press left standing would
            // turn later pointer motion into a drag.
            m.pressed = false;
        }
        // Set before the events are read, because the Expose that follows mapping calls redraw(),
        // which draws only while mapped is true.
        m.mapped = show;
        XFlush(dpy);
    }

    bool clicked = false;
    // XNextEvent blocks on an empty queue, so it is called only while something is pending.
    while (XPending(dpy) > 0) {
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.xany.window != m.win) continue;
        switch (e.type) {
            case Expose: m.redraw(); break;
            case ButtonPress:
                if (e.xbutton.button != Button1) break;
                m.pressed = true;
                m.dragged = false;
                // Root coordinates, because the window moves under the pointer during a drag and
                // positions relative to it would shift along.
                m.pressX = e.xbutton.x_root;
                m.pressY = e.xbutton.y_root;
                break;
            case MotionNotify:
                if (!m.pressed) break;
                if (std::abs(e.xmotion.x_root - m.pressX) > kDragSlop ||
                    std::abs(e.xmotion.y_root - m.pressY) > kDragSlop)
                    m.dragged = true;
                if (m.dragged)
                    XMoveWindow(dpy, m.win, m.winX + e.xmotion.x_root - m.pressX, m.winY + e.xmotion.y_root - m.pressY);
                break;
            case ButtonRelease:
                if (e.xbutton.button != Button1 || !m.pressed) break;
                m.pressed = false;
                if (m.dragged) {
                    // The finished drag becomes the starting corner of the next one.
                    m.winX += e.xbutton.x_root - m.pressX;
                    m.winY += e.xbutton.y_root - m.pressY;
                } else {
                    clicked = true;
                }
                break;
            default: break;
        }
    }

    if (m.mapped) {
        m.blinkClock += dt;
        // Taken before the clock is reset: the eyes close at 4.0 s, the first frame at or past
        // 4.16 s zeroes the clock while still closed, and the frame after opens them. Only a
        // change is redrawn.
        const bool blink = m.blinkClock >= kBlinkEvery;
        if (m.blinkClock >= kBlinkEvery + kBlinkFor) m.blinkClock = 0;
        if (blink != m.blinking) {
            m.blinking = blink;
            m.redraw();
        }
    }

    if (clicked && gameWindow) {
        // The game comes back: she goes, and the window is shown and given the focus.
        XUnmapWindow(dpy, m.win);
        m.mapped = false;
        // Otherwise the next frame could map her again on the old reading.
        m.minimisedCached = false;
        XMapRaised(dpy, gameWindow);
        XEvent a{};
        a.xclient.type = ClientMessage;
        a.xclient.window = gameWindow;
        a.xclient.message_type = m.atom("_NET_ACTIVE_WINDOW");
        a.xclient.format = 32;
        a.xclient.data.l[0] = 2;  // from a pager-like tool: the user asked
        // Sent to the root window with the substructure masks, which is how a window manager
        // receives such requests; it decides whether the game gets the focus.
        XSendEvent(dpy, DefaultRootWindow(dpy), False, SubstructureRedirectMask | SubstructureNotifyMask, &a);
        XFlush(dpy);
    }
    return clicked;
}

}  // namespace desktop
