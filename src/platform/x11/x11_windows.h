#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>

#include "platform/platform.h"
#include "platform/x11/property_cache.h"
#include "platform/x11/window_tree.h"
#include "platform/x11/x_connection.h"

namespace quill::x11 {

// Top-level client windows, their titles, the tree below them, and their state. Properties come
// from a cache kept current by the connection's events, so a lookup costs a round trip or two
// rather than several for every window; the connection is this class's alone.
class X11Windows final : public Windows {
public:
    explicit X11Windows(XConnection& connection);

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
    void keepOffTaskBar(WindowId w) override;
    std::vector<TitledWindow> visibleTopLevelWindows() override;
    TitledWindow titledTopLevelAncestor(WindowId w) override;
    TitledWindow titledForegroundWindow() override;
    TitledWindow titledForegroundWindowAsListed() override;

    // How long restore() waits for the window to become viewable.
    void setRestoreTimeout(int milliseconds) { restoreTimeoutMs_.store(milliseconds); }

private:
    // The reads below use the cache: run them after settle() or another round trip and
    // properties_.takeEvents().
    const RawProperty* property(Window w, Atom name, long maxLongs = kListLongs);
    std::optional<std::vector<unsigned long>> rootWindows(Atom name, long maxLongs = kClientListLongs);
    long wmStateLocked(Window w);
    WmStateReader cachedWmState();
    std::string titleLocked(Window w);
    bool isMinimisedLocked(Window w);
    // Whether an EWMH window manager runs: its check window exists and names itself.
    bool managerRunsLocked();
    std::optional<std::vector<Window>> clientListTopFirstLocked();
    struct ShownWindow {
        Window window;
        WindowMapping mapping;
    };
    // The top-level windows with their mappings, as of one round trip that also brings the cache
    // up to date.
    std::vector<ShownWindow> topLevelWindowsLocked();
    // Whether a client a window manager lists counts as a visible top-level window, from its
    // mapping as just read.
    bool listedClientShownLocked(Window client, const WindowMapping& mapping);
    Window topLevelAncestorLocked(Window w);
    bool isAncestorLocked(Window ancestor, Window w);
    Window foregroundWindowLocked();
    // From a focus read in the same round trip as what the cache holds.
    Window foregroundWindowLocked(Window focus);
    // The client window a window belongs to, where a window manager runs.
    Window managedTopLevelClientLocked(Window w);
    XConnection& c_;
    PropertyCache properties_;
    std::vector<Window> listedLastTime_;
    std::vector<Window> rootChildrenLastTime_;
    // The input focus, asked for in the last listing's round trip.
    std::optional<Window> listedFocus_;
    // From the last walk without a manager's list: the root's children that are their own client,
    // and the tree change count before that walk. While the count stays, the focus on one of them
    // needs no walk up the tree.
    std::unordered_set<Window> ownClients_;
    std::uint64_t ownClientsAt_ = ~std::uint64_t{0};
    std::atomic<int> restoreTimeoutMs_{1000};
    // Takes the events every second while nobody asks, so that they never pile up in the server
    // for a program that sits idle. Last: it stops before the rest goes.
    std::mutex idleMutex_;
    std::condition_variable_any idle_;
    std::jthread housekeeper_;
};

}  // namespace quill::x11
