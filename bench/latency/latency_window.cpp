#include "latency_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <bit>
#include <stdexcept>
#include <thread>

#include "platform/x11/x_error_trap.h"

namespace quill::latency {
namespace {

unsigned long placeInMask(std::uint32_t byte, unsigned long mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    // Keeps the top bits of the byte when the channel is narrower than 8 bits.
    const unsigned long value = bits >= 8 ? byte << (bits - 8) : byte >> (8 - bits);
    return (value << shift) & mask;
}

}  // namespace

LatencyWindow::LatencyWindow(const std::string& title, int width, int height)
    : width_(width), height_(height) {
    display_ = XOpenDisplay(nullptr);
    if (!display_) throw std::runtime_error("no X display: set DISPLAY or run under scripts/with-xvfb.sh");
    // The backend's handlers report errors instead of ending the process.
    x11::registerDisplay(display_, "latency window");
    const Window root = DefaultRootWindow(display_);

    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display_, root, XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False,
                       XA_WINDOW, &type, &format, &items, &after, &data);
    if (data) XFree(data);
    windowManager_ = items > 0;

    XSetWindowAttributes attributes{};
    attributes.background_pixel = BlackPixel(display_, DefaultScreen(display_));
    attributes.event_mask =
        KeyPressMask | KeyReleaseMask | ExposureMask | StructureNotifyMask | FocusChangeMask;
    window_ =
        XCreateWindow(display_, root, 40, 40, static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                      CopyFromParent, InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &attributes);
    XStoreName(display_, window_, title.c_str());
    XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_NAME", False),
                    XInternAtom(display_, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = True;
    XSetWMHints(display_, window_, &hints);
    gc_ = XCreateGC(display_, window_, 0, nullptr);
    XSync(display_, False);
}

LatencyWindow::~LatencyWindow() {
    if (gc_) XFreeGC(display_, gc_);
    if (window_) XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
    x11::unregisterDisplay(display_);
}

bool LatencyWindow::hasFocus() {
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    return focus == window_;
}

bool LatencyWindow::showAndFocus(std::chrono::milliseconds timeout) {
    XMapRaised(display_, window_);
    XSync(display_, False);
    const auto deadline = SteadyClock::now() + timeout;
    auto nextRequest = SteadyClock::now();
    while (SteadyClock::now() < deadline) {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            handle(event);
        }
        if (hasFocus()) {
            paintAndWait(colour_);
            return true;
        }
        if (SteadyClock::now() >= nextRequest) {
            // Asked again now and then: a window manager may still be placing the window.
            if (windowManager_) {
                XEvent event{};
                event.xclient.type = ClientMessage;
                event.xclient.window = window_;
                event.xclient.message_type = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
                event.xclient.format = 32;
                event.xclient.data.l[0] = 2;  // from a pager: never refused as focus stealing
                XSendEvent(display_, DefaultRootWindow(display_), False,
                           SubstructureRedirectMask | SubstructureNotifyMask, &event);
            } else {
                x11::ErrorTrap trap(display_);  // BadMatch while the window is not yet viewable
                XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
                trap.sync();
            }
            XSync(display_, False);
            nextRequest = SteadyClock::now() + std::chrono::milliseconds(100);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

unsigned long LatencyWindow::pixelValue(std::uint32_t rgb) const {
    const Visual* visual = DefaultVisual(display_, DefaultScreen(display_));
    return placeInMask((rgb >> 16) & 0xFF, visual->red_mask) |
           placeInMask((rgb >> 8) & 0xFF, visual->green_mask) | placeInMask(rgb & 0xFF, visual->blue_mask);
}

void LatencyWindow::paint(std::uint32_t rgb) {
    colour_ = rgb;
    XSetForeground(display_, gc_, pixelValue(rgb));
    XFillRectangle(display_, window_, gc_, 0, 0, static_cast<unsigned>(width_),
                   static_cast<unsigned>(height_));
    XFlush(display_);
}

void LatencyWindow::paintAndWait(std::uint32_t rgb) {
    paint(rgb);
    XSync(display_, False);
}

bool LatencyWindow::handle(const XEvent& event) {
    if (event.type == Expose && event.xexpose.count == 0) paint(colour_);
    return event.type == KeyPress;
}

bool LatencyWindow::waitReadable(SteadyClock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    if (left <= 0) return false;
    pollfd fd{ConnectionNumber(display_), POLLIN, 0};
    return poll(&fd, 1, static_cast<int>(left)) > 0;
}

std::optional<SteadyClock::time_point> LatencyWindow::waitKeyPress(SteadyClock::time_point deadline) {
    for (;;) {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (handle(event)) return SteadyClock::now();
        }
        if (!waitReadable(deadline)) return std::nullopt;
    }
}

int LatencyWindow::drainUntilQuiet(std::chrono::milliseconds quiet) {
    int presses = 0;
    for (;;) {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (handle(event)) ++presses;
        }
        if (!waitReadable(SteadyClock::now() + quiet)) return presses;
    }
}

}  // namespace quill::latency
