#pragma once

// The windows of a Wayland desktop that runs X11 programs through XWayland: X windows are the
// X11 backend's, native ones (tagged ids) the native backend's. Lists hold the X11 ones first.

#include "platform/platform.h"
#include "platform/wayland/native_windows.h"

namespace quill {

class CompositeWindows final : public Windows {
public:
    CompositeWindows(Windows& x11, NativeWindows& native) : x11_(x11), native_(native) {}

    std::vector<WindowId> topLevelWindows() override;
    bool isWindow(WindowId w) override { return of(w).isWindow(w); }
    bool isVisible(WindowId w) override { return of(w).isVisible(w); }
    std::string title(WindowId w) override { return of(w).title(w); }
    std::vector<WindowId> descendants(WindowId w) override { return of(w).descendants(w); }
    WindowId topLevelAncestor(WindowId w) override { return of(w).topLevelAncestor(w); }
    bool isWindowOrDescendant(WindowId w, WindowId ancestor) override;
    WindowId windowFromPoint(Point screen) override;
    WindowId foregroundWindow() override;
    bool isMinimised(WindowId w) override { return of(w).isMinimised(w); }
    bool restore(WindowId w) override { return of(w).restore(w); }
    std::optional<Rect> clientRect(WindowId w) override { return of(w).clientRect(w); }
    Point clientToScreen(WindowId w, Point client) override { return of(w).clientToScreen(w, client); }
    Point screenToClient(WindowId w, Point screen) override { return of(w).screenToClient(w, screen); }
    void keepOffTaskBar(WindowId w) override { of(w).keepOffTaskBar(w); }
    std::vector<TitledWindow> visibleTopLevelWindows() override;
    TitledWindow titledTopLevelAncestor(WindowId w) override { return of(w).titledTopLevelAncestor(w); }
    TitledWindow titledForegroundWindow() override;
    TitledWindow titledForegroundWindowAsListed() override;

private:
    Windows& of(WindowId w) { return IsNativeWindow(w) ? static_cast<Windows&>(native_) : x11_; }

    Windows& x11_;
    NativeWindows& native_;
};

}  // namespace quill
