#include "platform/wayland/composite_windows.h"

namespace quill {

std::vector<WindowId> CompositeWindows::topLevelWindows() {
    std::vector<WindowId> ids = x11_.topLevelWindows();
    for (WindowId w : native_.topLevelWindows()) ids.push_back(w);
    return ids;
}

bool CompositeWindows::isWindowOrDescendant(WindowId w, WindowId ancestor) {
    // Neither kind of window lies inside the other.
    if (IsNativeWindow(w) != IsNativeWindow(ancestor)) return false;
    return of(ancestor).isWindowOrDescendant(w, ancestor);
}

// A native window's client area over an X window is taken to cover it: X windows cannot tell.
WindowId CompositeWindows::windowFromPoint(Point screen) {
    const WindowId native = native_.windowFromPoint(screen);
    return native != kNoWindow ? native : x11_.windowFromPoint(screen);
}

// While a native window has the focus, XWayland's last active window has lost it.
WindowId CompositeWindows::foregroundWindow() {
    const WindowId native = native_.foregroundWindow();
    return native != kNoWindow ? native : x11_.foregroundWindow();
}

std::vector<TitledWindow> CompositeWindows::visibleTopLevelWindows() {
    std::vector<TitledWindow> windows = x11_.visibleTopLevelWindows();
    for (TitledWindow& w : native_.visibleTopLevelWindows()) windows.push_back(std::move(w));
    return windows;
}

TitledWindow CompositeWindows::titledForegroundWindow() {
    TitledWindow native = native_.titledForegroundWindow();
    return native.window != kNoWindow ? native : x11_.titledForegroundWindow();
}

TitledWindow CompositeWindows::titledForegroundWindowAsListed() {
    TitledWindow native = native_.titledForegroundWindowAsListed();
    return native.window != kNoWindow ? native : x11_.titledForegroundWindowAsListed();
}

}  // namespace quill
