#pragma once

// The native windows of a sway desktop as the program's Windows: the foreign toplevel list for
// titles and focus, sway's tree for where they lie. Ids of other windows are none of its own.
// Safe to call from several threads: the run's worker and its main loop both look up windows.
//
// Both are kept as of the last change, so that a lookup with nothing changed asks no one: the
// toplevel list takes in the compositor's events as they come, and the tree is read again after
// sway reports a window or workspace event, a toplevel changed, or a quarter of a second passed
// (sway reports no event when a floating window is moved or resized, nor when a client resizes
// itself). Events are asynchronous: a change shows once its events have reached this process,
// which is a fraction of a millisecond after the compositor made it. The first lookup, and a
// lookup of a native id that is not found, ask both afresh.

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/platform.h"
#include "platform/wayland/native_views.h"

namespace quill {

class WaylandConnection;

class NativeWindows final : public Windows {
public:
    // nullptr when the compositor offers no foreign toplevel list or sway's IPC does not answer.
    static std::unique_ptr<NativeWindows> open();
    ~NativeWindows() override;
    NativeWindows(const NativeWindows&) = delete;
    NativeWindows& operator=(const NativeWindows&) = delete;

    std::vector<WindowId> topLevelWindows() override;
    bool isWindow(WindowId w) override;
    bool isVisible(WindowId w) override;
    std::string title(WindowId w) override;
    // Other programs' surfaces have no child windows to count.
    std::vector<WindowId> descendants(WindowId) override { return {}; }
    WindowId topLevelAncestor(WindowId w) override;
    // The native window whose client area holds the point, floating ones first; kNoWindow
    // elsewhere.
    WindowId windowFromPoint(Point screen) override;
    WindowId foregroundWindow() override;
    bool isMinimised(WindowId w) override;
    bool restore(WindowId w) override;
    std::optional<Rect> clientRect(WindowId w) override;
    Point clientToScreen(WindowId w, Point client) override;
    Point screenToClient(WindowId w, Point screen) override;
    // The compositor places its windows' task-bar entries itself.
    void keepOffTaskBar(WindowId) override {}
    std::vector<TitledWindow> visibleTopLevelWindows() override;
    TitledWindow titledForegroundWindow() override;
    TitledWindow titledForegroundWindowAsListed() override;

    // The client areas of the native windows on view: whatever lies on them is read through the
    // compositor.
    std::vector<Rect> visibleContent();

    // How often sway's tree has been read: the cost that the kept state saves.
    std::uint64_t treeReads();
    // How old the tree may grow while sway reports nothing: the moves and resizes it does not
    // report.
    static constexpr std::chrono::milliseconds kTreeAge{250};

private:
    NativeWindows(std::unique_ptr<WaylandConnection> connection, std::unique_ptr<WlrToplevels> toplevels,
                  std::unique_ptr<SwayIpc> ipc, std::unique_ptr<SwayIpc> events);
    // The windows as of the last change, or (afresh) as the compositor and sway have them now;
    // callers hold the lock.
    const std::vector<NativeView>& look(bool afresh = false);
    std::optional<NativeView> find(WindowId w);
    TitledWindow activatedAsListed() const;

    std::mutex mutex_;
    std::unique_ptr<WaylandConnection> connection_;
    std::unique_ptr<WlrToplevels> toplevels_;
    std::unique_ptr<SwayIpc> ipc_;
    std::unique_ptr<SwayIpc> events_;  // subscribed to window and workspace events
    bool looked_ = false;
    std::chrono::steady_clock::time_point treeReadAt_;
    std::uint64_t treeReads_ = 0;
    std::vector<NativeView> views_;  // as of the last look
};

}  // namespace quill
