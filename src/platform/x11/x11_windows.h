#pragma once

#include <atomic>

#include "platform/platform.h"
#include "platform/x11/x_connection.h"

namespace quill::x11 {

// Top-level client windows, their titles, the tree below them, and their state.
class X11Windows final : public Windows {
public:
    explicit X11Windows(XConnection& connection) : c_(connection) {}

    // Visible client windows (mapped, or minimised by a window manager), topmost first.
    std::vector<WindowId> topLevelWindows() override;
    bool isWindow(WindowId w) override;
    // Mapped and viewable, or minimised (a minimised window still counts as shown, as on Windows).
    bool isVisible(WindowId w) override;
    std::string title(WindowId w) override;
    std::vector<WindowId> descendants(WindowId w) override;
    WindowId topLevelAncestor(WindowId w) override;
    WindowId windowFromPoint(Point screen) override;
    WindowId foregroundWindow() override;
    bool isMinimised(WindowId w) override;
    bool restore(WindowId w) override;
    std::optional<Rect> clientRect(WindowId w) override;
    Point clientToScreen(WindowId w, Point client) override;
    Point screenToClient(WindowId w, Point screen) override;

    // How long restore() waits for the window to become viewable.
    void setRestoreTimeout(int milliseconds) { restoreTimeoutMs_.store(milliseconds); }

private:
    bool isMinimisedLocked(Window w);
    // Whether an EWMH window manager runs. Its check window is watched for its end, so that while it
    // lasts one property read answers.
    bool managerRunsLocked();
    // Takes the watched window's queued events; true when it has been destroyed.
    bool checkWindowDestroyedLocked(Window w);
    // Whether a client a window manager lists counts as a visible top-level window.
    bool listedClientShownLocked(Window client);
    // The client window a window belongs to, where a window manager runs.
    Window managedTopLevelClientLocked(Window w);
    XConnection& c_;
    Window watchedCheck_ = None;
    std::atomic<int> restoreTimeoutMs_{1000};
};

}  // namespace quill::x11
