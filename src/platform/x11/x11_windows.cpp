#include "platform/x11/x11_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xutil.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/x11/net_wm_state.h"
#include "platform/x11/window_tree.h"
#include "platform/x11/x_error_trap.h"

namespace quill::x11 {

namespace {

Window asWindow(WindowId w) {
    return static_cast<Window>(w);
}

}  // namespace

X11Windows::X11Windows(XConnection& connection)
    : c_(connection), properties_(connection.display(), connection.atoms().wmState) {
    housekeeper_ = std::jthread([this](std::stop_token stop) {
        std::unique_lock idleLock(idleMutex_);
        while (!stop.stop_requested()) {
            idle_.wait_for(idleLock, stop, std::chrono::seconds(1), [] { return false; });
            if (stop.stop_requested()) return;
            std::lock_guard lock(c_.mutex());
            if (c_.lost()) return;
            properties_.takeEvents();
        }
    });
}

const RawProperty* X11Windows::property(Window w, Atom name, long maxLongs) {
    return properties_.get(w, name, maxLongs);
}

std::optional<std::vector<unsigned long>> X11Windows::rootWindows(Atom name, long maxLongs) {
    return longItems(property(c_.root(), name, maxLongs), XA_WINDOW);
}

long X11Windows::wmStateLocked(Window w) {
    return wmStateOf(c_.atoms(), property(w, c_.atoms().wmState));
}

WmStateReader X11Windows::cachedWmState() {
    return [this](Window w) { return wmStateLocked(w); };
}

std::string X11Windows::titleLocked(Window w) {
    const Atoms& atoms = c_.atoms();
    const RawProperty* net = property(w, atoms.netWmName, kTitleLongs);
    if (net && net->format == 8) return titleOf(c_.display(), atoms, net, nullptr);
    return titleOf(c_.display(), atoms, nullptr, property(w, atoms.wmName, kTitleLongs));
}

bool X11Windows::isMinimisedLocked(Window w) {
    if (wmStateLocked(w) == IconicState) return true;
    auto states = longItems(property(w, c_.atoms().netWmState), XA_ATOM);
    if (!states) return false;
    return std::find(states->begin(), states->end(), c_.atoms().netWmStateHidden) != states->end();
}

bool X11Windows::managerRunsLocked() {
    // A property left by a manager that has gone names a window that no longer exists, or one that
    // has taken its id since: only a window naming itself shows a running manager. The cache
    // watches it, so its end is noticed as soon as it happens.
    auto check = rootWindows(c_.atoms().netSupportingWmCheck, kListLongs);
    if (!check || check->empty() || (*check)[0] == None) return false;
    const Window named = static_cast<Window>((*check)[0]);
    auto self = longItems(property(named, c_.atoms().netSupportingWmCheck), XA_WINDOW);
    return self && !self->empty() && (*self)[0] == named;
}

std::optional<std::vector<Window>> X11Windows::clientListTopFirstLocked() {
    const Atoms& atoms = c_.atoms();
    auto stacking = rootWindows(atoms.netClientListStacking);
    return clientListTopFirst(c_.display(), c_.root(), stacking,
                              stacking ? std::nullopt : rootWindows(atoms.netClientList));
}

std::vector<WindowId> X11Windows::topLevelWindows() {
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return {};
    std::vector<WindowId> result;
    for (const ShownWindow& shown : topLevelWindowsLocked()) result.push_back(shown.window);
    return result;
}

std::vector<X11Windows::ShownWindow> X11Windows::topLevelWindowsLocked() {
    Display* d = c_.display();
    std::vector<ShownWindow> result;
    // The map states of the clients a manager listed last time go first, all in one round trip:
    // while the list stays the same, that round trip is also the one that brings the cache up to date.
    std::vector<std::optional<WindowMapping>> mappings;
    std::optional<std::vector<RootChild>> tops;
    // Counted before the walk: a change that the walk may or may not have seen makes its answer stale.
    std::uint64_t treeChangesBefore = properties_.treeChanges();
    // The focus rides along with the first round trip, for a foreground check that follows.
    xcb_connection_t* connection = XGetXCBConnection(d);
    const xcb_get_input_focus_cookie_t focusCookie = xcb_get_input_focus(connection);
    if (listedLastTime_.empty()) {
        // Without a manager's list the walk needs the root's children, and fetching them is the
        // round trip that brings the cache up to date.
        tops = rootChildrenTopFirst(d, c_.root(), true, rootChildrenLastTime_);
        properties_.takeEvents();
    } else {
        mappings = mappingsOf(d, c_.root(), listedLastTime_);
        properties_.takeEvents();
    }
    listedFocus_.reset();
    // The server gone during that round trip: no later request may touch the connection, and the
    // reply goes with it.
    if (displayLost(d)) return result;
    if (xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(connection, focusCookie, nullptr)) {
        listedFocus_ = static_cast<Window>(focus->focus);
        std::free(focus);
    }
    // A manager's list spares the walk through its frames and its own windows, a round trip or more each.
    if (managerRunsLocked()) {
        if (auto clients = clientListTopFirstLocked()) {
            if (*clients != listedLastTime_) {
                mappings = mappingsOf(d, c_.root(), *clients);
                properties_.takeEvents();
                listedLastTime_ = *clients;
            }
            for (std::size_t i = 0; i < clients->size(); ++i) {
                if (mappings[i] && listedClientShownLocked((*clients)[i], *mappings[i]))
                    result.push_back({(*clients)[i], *mappings[i]});
            }
            return result;
        }
    }
    listedLastTime_.clear();
    if (!tops) {
        treeChangesBefore = properties_.treeChanges();
        tops = rootChildrenTopFirst(d, c_.root(), true, rootChildrenLastTime_);
        properties_.takeEvents();
    }
    std::erase_if(*tops, [](const RootChild& top) { return top.mapping.overrideRedirect; });
    const std::vector<Window> clients = clientsOf(d, *tops, cachedWmState());
    properties_.takeEvents();
    ownClients_.clear();
    for (std::size_t i = 0; i < clients.size(); ++i)
        if (clients[i] == (*tops)[i].window) ownClients_.insert(clients[i]);
    ownClientsAt_ = treeChangesBefore;
    // A client that is the root's child itself was seen whole in the batch; only clients inside
    // frames cost one more round trip, together.
    std::vector<Window> framed;
    for (std::size_t i = 0; i < clients.size(); ++i)
        if (clients[i] != (*tops)[i].window) framed.push_back(clients[i]);
    mappings = mappingsOf(d, c_.root(), framed);
    if (!framed.empty()) properties_.takeEvents();
    std::size_t next = 0;
    for (std::size_t i = 0; i < clients.size(); ++i) {
        const RootChild& top = (*tops)[i];
        std::optional<WindowMapping> mapping = top.mapping;
        if (clients[i] != top.window) mapping = mappings[next++];
        if (top.mapping.mapState != IsUnmapped || wmStateLocked(clients[i]) == IconicState)
            result.push_back({clients[i], mapping.value_or(WindowMapping{})});
    }
    return result;
}

bool X11Windows::listedClientShownLocked(Window client, const WindowMapping& mapping) {
    // The list may name a window destroyed since; a manager manages no override-redirect window, so
    // the flag is the client's here rather than its frame's.
    if (mapping.overrideRedirect) return false;
    // Viewable means every ancestor is mapped, the frame too: the common case.
    if (mapping.mapState == IsViewable) return true;
    if (wmStateLocked(client) == IconicState) return true;
    // Otherwise the frame decides, as in the walk (a shaded client may be unmapped in a mapped frame).
    Display* d = c_.display();
    Window top = rootChildOf(d, c_.root(), client);
    if (top == None) return false;
    if (top == client) return mapping.mapState != IsUnmapped;
    auto frame = attributesOf(d, top);
    return frame && frame->map_state != IsUnmapped;
}

std::vector<TitledWindow> X11Windows::visibleTopLevelWindows() {
    std::lock_guard lock(c_.mutex());
    std::vector<TitledWindow> result;
    if (c_.lost()) return result;
    for (const ShownWindow& shown : topLevelWindowsLocked()) {
        if (shown.mapping.mapState == IsViewable || isMinimisedLocked(shown.window))
            result.push_back({shown.window, titleLocked(shown.window), shown.mapping.origin});
    }
    return result;
}

Window X11Windows::managedTopLevelClientLocked(Window w) {
    Display* d = c_.display();
    // A listed client is its own top-level window, unless it has gone since the list was written; the
    // walk out of its frame and back costs a round trip for every window in the frame.
    const Atoms& atoms = c_.atoms();
    auto stacking = rootWindows(atoms.netClientListStacking);
    auto clients = clientList(stacking, stacking ? std::nullopt : rootWindows(atoms.netClientList));
    if (clients && std::find(clients->begin(), clients->end(), w) != clients->end())
        return wmStateLocked(w) >= 0 ? w : topLevelClientOf(d, c_.root(), w, cachedWmState());
    return topLevelClientOf(d, c_.root(), w, cachedWmState());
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
    properties_.takeEvents();
    return attributes->map_state == IsViewable || isMinimisedLocked(asWindow(w));
}

std::string X11Windows::title(WindowId w) {
    if (!plausibleWindowId(w)) return {};
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return {};
    properties_.settle();
    return titleLocked(asWindow(w));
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
    properties_.settle();
    return topLevelAncestorLocked(asWindow(w));
}

Window X11Windows::topLevelAncestorLocked(Window w) {
    if (managerRunsLocked()) return managedTopLevelClientLocked(w);
    Window top = topLevelClientOf(c_.display(), c_.root(), w, cachedWmState());
    properties_.takeEvents();
    return top;
}

TitledWindow X11Windows::titledTopLevelAncestor(WindowId w) {
    if (!plausibleWindowId(w)) return {};
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return {};
    properties_.settle();
    const Window top = topLevelAncestorLocked(asWindow(w));
    if (top == None) return {};
    return {top, titleLocked(top), std::nullopt};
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
    if (current == c_.root()) return kNoWindow;
    // A manager's frame (title bar, borders) stands for the window it frames: elsewhere the title
    // bar is part of the window itself.
    properties_.settle();
    const Window top = topLevelAncestorLocked(current);
    if (top != None && top != current && !isAncestorLocked(top, current)) return top;
    return current;
}

bool X11Windows::isAncestorLocked(Window ancestor, Window w) {
    for (int depth = 0; depth < 64 && w != None && w != c_.root(); ++depth) {
        w = parentOf(c_.display(), w);
        if (w == ancestor) return true;
    }
    return false;
}

WindowId X11Windows::foregroundWindow() {
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return kNoWindow;
    return foregroundWindowLocked();
}

TitledWindow X11Windows::titledForegroundWindow() {
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return {};
    // Already a top-level window: its own title is the one asked for.
    const Window w = foregroundWindowLocked();
    if (w == None) return {};
    return {w, titleLocked(w), std::nullopt};
}

TitledWindow X11Windows::titledForegroundWindowAsListed() {
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return {};
    Window w = None;
    if (listedFocus_) {
        properties_.takeEvents();
        w = foregroundWindowLocked(*listedFocus_);
    } else {
        w = foregroundWindowLocked();
    }
    if (w == None) return {};
    return {w, titleLocked(w), std::nullopt};
}

Window X11Windows::foregroundWindowLocked() {
    // Asked first, so that its round trip is also the one that brings the cache up to date.
    Window focus = None;
    int revert = 0;
    XGetInputFocus(c_.display(), &focus, &revert);
    properties_.takeEvents();
    return foregroundWindowLocked(focus);
}

Window X11Windows::foregroundWindowLocked(Window focus) {
    Display* d = c_.display();
    if (managerRunsLocked()) {
        if (auto active = rootWindows(c_.atoms().netActiveWindow, kListLongs)) {
            Window w = active->empty() ? None : static_cast<Window>((*active)[0]);
            // A manager without a seat publishes 0, and one may keep naming a window it has
            // closed: the input focus then tells.
            if (w != None) {
                if (Window top = managedTopLevelClientLocked(w); top != None) return top;
            }
        }
    }
    if (focus == PointerRoot) {
        // Focus follows the pointer: the window under it has the keyboard.
        Window rootReturn = None, child = None;
        int rx = 0, ry = 0, wx = 0, wy = 0;
        unsigned int mask = 0;
        if (!XQueryPointer(d, c_.root(), &rootReturn, &child, &rx, &ry, &wx, &wy, &mask)) return None;
        focus = child;
    }
    if (focus == None || focus == c_.root()) return None;
    if (ownClientsAt_ == properties_.treeChanges() && ownClients_.count(focus)) return focus;
    return topLevelClientOf(d, c_.root(), focus, cachedWmState());
}

bool X11Windows::isMinimised(WindowId w) {
    if (!plausibleWindowId(w)) return false;
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return false;
    properties_.settle();
    return isMinimisedLocked(asWindow(w));
}

bool X11Windows::restore(WindowId id) {
    if (!plausibleWindowId(id)) return false;
    Window w = asWindow(id);
    {
        std::lock_guard lock(c_.mutex());
        if (c_.lost()) return false;
        Display* d = c_.display();
        properties_.settle();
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
            properties_.takeEvents();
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

void X11Windows::keepOffTaskBar(WindowId w) {
    if (!plausibleWindowId(w)) return;
    std::lock_guard lock(c_.mutex());
    if (c_.lost()) return;
    addNetWmState(c_.display(), c_.root(), c_.atoms().netWmState, asWindow(w),
                  c_.atoms().netWmStateSkipTaskbar);
}

}  // namespace quill::x11
