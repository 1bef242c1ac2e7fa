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

unsigned long placeInMask(std::uint32_t AByte, unsigned long AMask) {
    if (AMask == 0) return 0;
    const int shift = std::countr_zero(AMask);
    const int bits = std::popcount(AMask);
    // Keeps the top bits of the byte when the channel is narrower than 8 bits.
    const unsigned long value = bits >= 8 ? AByte << (bits - 8) : AByte >> (8 - bits);
    return (value << shift) & AMask;
}

}  // namespace

LatencyWindow::LatencyWindow(const std::string& ATitle, int AWidth, int AHeight)
    : FWidth(AWidth), FHeight(AHeight) {
    FDisplay = XOpenDisplay(nullptr);
    if (!FDisplay) throw std::runtime_error("no X display: set DISPLAY or run under scripts/with-xvfb.sh");
    // The backend's handlers report errors instead of ending the process.
    x11::registerDisplay(FDisplay, "latency window");
    const Window root = DefaultRootWindow(FDisplay);

    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(FDisplay, root, XInternAtom(FDisplay, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False,
                       XA_WINDOW, &type, &format, &items, &after, &data);
    if (data) XFree(data);
    FWindowManager = items > 0;

    XSetWindowAttributes attributes{};
    attributes.background_pixel = BlackPixel(FDisplay, DefaultScreen(FDisplay));
    attributes.event_mask =
        KeyPressMask | KeyReleaseMask | ExposureMask | StructureNotifyMask | FocusChangeMask;
    FWindow =
        XCreateWindow(FDisplay, root, 40, 40, static_cast<unsigned>(AWidth), static_cast<unsigned>(AHeight),
                      0, CopyFromParent, InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &attributes);
    XStoreName(FDisplay, FWindow, ATitle.c_str());
    XChangeProperty(FDisplay, FWindow, XInternAtom(FDisplay, "_NET_WM_NAME", False),
                    XInternAtom(FDisplay, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(ATitle.data()), static_cast<int>(ATitle.size()));
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = True;
    XSetWMHints(FDisplay, FWindow, &hints);
    FGc = XCreateGC(FDisplay, FWindow, 0, nullptr);
    XSync(FDisplay, False);
}

LatencyWindow::~LatencyWindow() {
    if (FGc) XFreeGC(FDisplay, FGc);
    if (FWindow) XDestroyWindow(FDisplay, FWindow);
    XCloseDisplay(FDisplay);
    x11::unregisterDisplay(FDisplay);
}

bool LatencyWindow::hasFocus() {
    Window focus = None;
    int revert = 0;
    XGetInputFocus(FDisplay, &focus, &revert);
    return focus == FWindow;
}

bool LatencyWindow::showAndFocus(std::chrono::milliseconds ATimeout) {
    XMapRaised(FDisplay, FWindow);
    XSync(FDisplay, False);
    const auto deadline = SteadyClock::now() + ATimeout;
    auto nextRequest = SteadyClock::now();
    while (SteadyClock::now() < deadline) {
        while (XPending(FDisplay) > 0) {
            XEvent event;
            XNextEvent(FDisplay, &event);
            handle(event);
        }
        if (hasFocus()) {
            paintAndWait(FColour);
            return true;
        }
        if (SteadyClock::now() >= nextRequest) {
            // Asked again now and then: a window manager may still be placing the window.
            if (FWindowManager) {
                XEvent event{};
                event.xclient.type = ClientMessage;
                event.xclient.window = FWindow;
                event.xclient.message_type = XInternAtom(FDisplay, "_NET_ACTIVE_WINDOW", False);
                event.xclient.format = 32;
                event.xclient.data.l[0] = 2;  // from a pager: never refused as focus stealing
                XSendEvent(FDisplay, DefaultRootWindow(FDisplay), False,
                           SubstructureRedirectMask | SubstructureNotifyMask, &event);
            } else {
                x11::ErrorTrap trap(FDisplay);  // BadMatch while the window is not yet viewable
                XSetInputFocus(FDisplay, FWindow, RevertToPointerRoot, CurrentTime);
                trap.sync();
            }
            XSync(FDisplay, False);
            nextRequest = SteadyClock::now() + std::chrono::milliseconds(100);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

unsigned long LatencyWindow::pixelValue(std::uint32_t ARgb) const {
    const Visual* visual = DefaultVisual(FDisplay, DefaultScreen(FDisplay));
    return placeInMask((ARgb >> 16) & 0xFF, visual->red_mask) |
           placeInMask((ARgb >> 8) & 0xFF, visual->green_mask) | placeInMask(ARgb & 0xFF, visual->blue_mask);
}

void LatencyWindow::paint(std::uint32_t ARgb) {
    FColour = ARgb;
    XSetForeground(FDisplay, FGc, pixelValue(ARgb));
    XFillRectangle(FDisplay, FWindow, FGc, 0, 0, static_cast<unsigned>(FWidth),
                   static_cast<unsigned>(FHeight));
    XFlush(FDisplay);
}

void LatencyWindow::paintAndWait(std::uint32_t ARgb) {
    paint(ARgb);
    XSync(FDisplay, False);
}

bool LatencyWindow::handle(const XEvent& AEvent) {
    if (AEvent.type == Expose && AEvent.xexpose.count == 0) paint(FColour);
    return AEvent.type == KeyPress;
}

bool LatencyWindow::waitReadable(SteadyClock::time_point ADeadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(ADeadline - SteadyClock::now()).count();
    if (left <= 0) return false;
    pollfd fd{ConnectionNumber(FDisplay), POLLIN, 0};
    return poll(&fd, 1, static_cast<int>(left)) > 0;
}

std::optional<SteadyClock::time_point> LatencyWindow::waitKeyPress(SteadyClock::time_point ADeadline) {
    for (;;) {
        while (XPending(FDisplay) > 0) {
            XEvent event;
            XNextEvent(FDisplay, &event);
            if (handle(event)) return SteadyClock::now();
        }
        if (!waitReadable(ADeadline)) return std::nullopt;
    }
}

int LatencyWindow::drainUntilQuiet(std::chrono::milliseconds AQuiet) {
    int presses = 0;
    for (;;) {
        while (XPending(FDisplay) > 0) {
            XEvent event;
            XNextEvent(FDisplay, &event);
            if (handle(event)) ++presses;
        }
        if (!waitReadable(SteadyClock::now() + AQuiet)) return presses;
    }
}

}  // namespace quill::latency
