#include "platform/x11/x11_windows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/x11/window_tree.h"
#include "platform/x11/x_error_trap.h"
#include "platform/x11/x_properties.h"

namespace quill::x11 {

namespace {

Window asWindow(WindowId w) {
    return static_cast<Window>(w);
}

}  // namespace

std::vector<WindowId> X11Windows::topLevelWindows() {
    std::lock_guard lock(c_.mutex());
    std::vector<WindowId> result;
    if (c_.lost()) return result;
    Display* d = c_.display();
    // A manager's list spares the walk through its frames and its own windows, a round trip or more each.
    if (managerRunsLocked()) {
        if (auto clients = clientListTopFirst(d, c_.atoms(), c_.root())) {
            for (Window client : *clients)
                if (listedClientShownLocked(client)) result.push_back(client);
            return result;
        }
    }
    for (Window child : childrenTopFirst(d, c_.root())) {
        auto attributes = attributesOf(d, child);
        if (!attributes || attributes->override_redirect) continue;
        Window client = clientOf(d, c_.atoms(), child);
        bool shown = attributes->map_state != IsUnmapped || wmState(d, c_.atoms(), client) == IconicState;
        if (shown) result.push_back(client);
    }
    return result;
}

bool X11Windows::managerRunsLocked() {
    Display* d = c_.display();
    const Atoms& atoms = c_.atoms();
    auto check = longProperty(d, c_.root(), atoms.netSupportingWmCheck, XA_WINDOW);
    const Window named = check && !check->empty() ? static_cast<Window>((*check)[0]) : None;
    // The server sends events ahead of the replies to later requests: once the read above has its
    // reply, the queue holds the destruction of the watched window if the manager has gone.
    if (watchedCheck_ != None && checkWindowDestroyedLocked(watchedCheck_)) watchedCheck_ = None;
    if (named != None && named == watchedCheck_) return true;
    if (watchedCheck_ != None) {
        // The manager changed: stop watching the old window, which may have gone meanwhile. Its error
        // arrives with a reply, so the trap waits for one; such a change is rare.
        ErrorTrap trap(d);
        XSelectInput(d, watchedCheck_, NoEventMask);
        trap.sync();
        checkWindowDestroyedLocked(watchedCheck_);
        watchedCheck_ = None;
    }
    if (named == None) return false;
    // A property left by a manager that has gone names a window that no longer exists, or one that
    // has taken its id since. Watching before the look leaves no gap for its end to pass unseen.
    ErrorTrap trap(d);
    XSelectInput(d, named, StructureNotifyMask);
    auto self = longProperty(d, named, atoms.netSupportingWmCheck, XA_WINDOW);
    if (!trap.failed() && self && !self->empty() && (*self)[0] == named) {
        watchedCheck_ = named;
        return true;
    }
    if (!trap.failed()) {
        XSelectInput(d, named, NoEventMask);
        trap.sync();
    }
    checkWindowDestroyedLocked(named);
    return false;
}

bool X11Windows::checkWindowDestroyedLocked(Window w) {
    // XCheckWindowEvent reads the socket when nothing matches; the events that matter are queued
    // already, and this runs on every lookup.
    if (XEventsQueued(c_.display(), QueuedAlready) == 0) return false;
    bool destroyed = false;
    XEvent event;
    while (XCheckWindowEvent(c_.display(), w, StructureNotifyMask, &event))
        if (event.type == DestroyNotify) destroyed = true;
    return destroyed;
}

bool X11Windows::listedClientShownLocked(Window client) {
    Display* d = c_.display();
    // The list may name a window destroyed since; a manager manages no override-redirect window, so
    // the flag is the client's here rather than its frame's.
    auto attributes = attributesOf(d, client);
    if (!attributes || attributes->override_redirect) return false;
    // Viewable means every ancestor is mapped, the frame too: the common case costs one round trip.
    if (attributes->map_state == IsViewable) return true;
    if (wmState(d, c_.atoms(), client) == IconicState) return true;
    // Otherwise the frame decides, as in the walk (a shaded client may be unmapped in a mapped frame).
    Window top = rootChildOf(d, c_.root(), client);
    if (top == None) return false;
    auto frame = top == client ? attributes : attributesOf(d, top);
    return frame && frame->map_state != IsUnmapped;
}

Window X11Windows::managedTopLevelClientLocked(Window w) {
    Display* d = c_.display();
    // A listed client is its own top-level window, unless it has gone since the list was written; the
    // walk out of its frame and back costs a round trip for every window in the frame.
    auto clients = clientList(d, c_.atoms(), c_.root());
    if (clients && std::find(clients->begin(), clients->end(), w) != clients->end())
        return wmState(d, c_.atoms(), w) >= 0 ? w : topLevelClientOf(d, c_.atoms(), c_.root(), w);
    return topLevelClientOf(d, c_.atoms(), c_.root(), w);
}

bool X11Windows::isWindow(WindowId w) {
    if (!plausibleWindowId(w)) return false;
    std::lock_guard lock(c_.mutex());
    return !c_.lost() && attributesOf(c_.display(), asWindow(w)).has_value();
}

bool X11Windows::isVisible(WindowId w) {
    if (!plausibleWindowId(w)) return false;
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return false;
    auto attributes = attributesOf(c_.display(), asWindow(w));
    if (!attributes) return false;
    return attributes->map_state == IsViewable || isMinimisedLocked(asWindow(w));
}

std::string X11Windows::title(WindowId w) {
    if (!plausibleWindowId(w)) return {};
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return {};
    return windowTitle(c_.display(), c_.atoms(), asWindow(w));
}

std::vector<WindowId> X11Windows::descendants(WindowId w) {
    std::vector<WindowId> result;
    if (!plausibleWindowId(w)) return result;
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return result;
    // Depth first, a child before its own children, each level topmost first.
    std::vector<Window> stack = childrenTopFirst(c_.display(), asWindow(w));
    std::reverse(stack.begin(), stack.end());
    while (!stack.empty()) {
        Window next = stack.back();
        stack.pop_back();
        result.push_back(next);
        auto children = childrenTopFirst(c_.display(), next);
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return result;
}

WindowId X11Windows::topLevelAncestor(WindowId w) {
    if (!plausibleWindowId(w)) return kNoWindow;
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return kNoWindow;
    if (managerRunsLocked()) return managedTopLevelClientLocked(asWindow(w));
    return topLevelClientOf(c_.display(), c_.atoms(), c_.root(), asWindow(w));
}

WindowId X11Windows::windowFromPoint(Point screen) {
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return kNoWindow;
    Display* d = c_.display();
    if (screen.x < 0 || screen.y < 0 || screen.x >= DisplayWidth(d, c_.screen()) ||
        screen.y >= DisplayHeight(d, c_.screen()))
        return kNoWindow;
    Window current = c_.root();
    for (int depth = 0; depth < 64; ++depth) {
        ErrorTrap trap(d);
        Window child = None;
        int cx = 0, cy = 0;
        if (!XTranslateCoordinates(d, c_.root(), current, screen.x, screen.y, &cx, &cy, &child) ||
            trap.failed())
            break;
        if (child == None) break;
        current = child;
    }
    return current == c_.root() ? kNoWindow : current;
}

WindowId X11Windows::foregroundWindow() {
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return kNoWindow;
    Display* d = c_.display();
    if (managerRunsLocked()) {
        if (auto active = longProperty(d, c_.root(), c_.atoms().netActiveWindow, XA_WINDOW)) {
            Window w = active->empty() ? None : static_cast<Window>((*active)[0]);
            return w == None ? kNoWindow : managedTopLevelClientLocked(w);
        }
    }
    Window focus = None;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    if (focus == PointerRoot) {
        // Focus follows the pointer: the window under it has the keyboard.
        Window rootReturn = None, child = None;
        int rx = 0, ry = 0, wx = 0, wy = 0;
        unsigned int mask = 0;
        if (!XQueryPointer(d, c_.root(), &rootReturn, &child, &rx, &ry, &wx, &wy, &mask)) return kNoWindow;
        focus = child;
    }
    if (focus == None || focus == c_.root()) return kNoWindow;
    return topLevelClientOf(d, c_.atoms(), c_.root(), focus);
}

bool X11Windows::isMinimisedLocked(Window w) {
    Display* d = c_.display();
    if (wmState(d, c_.atoms(), w) == IconicState) return true;
    auto states = longProperty(d, w, c_.atoms().netWmState, XA_ATOM);
    if (!states) return false;
    for (unsigned long s : *states)
        if (s == c_.atoms().netWmStateHidden) return true;
    return false;
}

bool X11Windows::isMinimised(WindowId w) {
    if (!plausibleWindowId(w)) return false;
    std::lock_guard lock(c_.mutex());
    return !c_.lost() && isMinimisedLocked(asWindow(w));
}

bool X11Windows::restore(WindowId id) {
    if (!plausibleWindowId(id)) return false;
    Window w = asWindow(id);
    {
        std::lock_guard lock(c_.mutex());
        if (c_.lost()) return false;
        Display* d = c_.display();
        ErrorTrap trap(d);
        // Mapping an iconic client asks its manager to show it again (ICCCM); the activation request
        // brings it to the front where a manager runs.
        XMapRaised(d, w);
        if (managerRunsLocked()) {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = w;
            event.xclient.message_type = c_.atoms().netActiveWindow;
            event.xclient.format = 32;
            event.xclient.data.l[0] = 2;  // the request comes from a pager-like tool, not the window itself
            event.xclient.data.l[1] = CurrentTime;
            XSendEvent(d, c_.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        }
        if (!trap.sync()) return false;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(restoreTimeoutMs_.load());
    for (;;) {
        {
            std::lock_guard lock(c_.mutex());
            if (c_.lost()) return false;
            auto attributes = attributesOf(c_.display(), w);
            if (!attributes) return false;
            if (attributes->map_state == IsViewable && !isMinimisedLocked(w)) return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::optional<Rect> X11Windows::clientRect(WindowId w) {
    if (!plausibleWindowId(w)) return std::nullopt;
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return std::nullopt;
    auto attributes = attributesOf(c_.display(), asWindow(w));
    if (!attributes) return std::nullopt;
    return Rect{0, 0, attributes->width, attributes->height};
}

Point X11Windows::clientToScreen(WindowId w, Point client) {
    if (!plausibleWindowId(w)) return client;
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return client;
    ErrorTrap trap(c_.display());
    Window child = None;
    int x = 0, y = 0;
    if (!XTranslateCoordinates(c_.display(), asWindow(w), c_.root(), client.x, client.y, &x, &y, &child) ||
        trap.failed())
        return client;
    return {x, y};
}

Point X11Windows::screenToClient(WindowId w, Point screen) {
    if (!plausibleWindowId(w)) return screen;
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return screen;
    ErrorTrap trap(c_.display());
    Window child = None;
    int x = 0, y = 0;
    if (!XTranslateCoordinates(c_.display(), c_.root(), asWindow(w), screen.x, screen.y, &x, &y, &child) ||
        trap.failed())
        return screen;
    return {x, y};
}

}  // namespace quill::x11
