#pragma once

// Walking the window tree. Top-level "client" windows are what a user calls a window: the window
// carrying WM_STATE below a window manager's frame, or the root's child itself where no manager runs.

#include <X11/Xlib.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/x11/x_connection.h"

namespace quill::x11 {

// X resource ids have their top three bits clear; anything else is no window at all.
inline bool plausibleWindowId(unsigned long long id) {
    return id != 0 && id <= 0x1FFFFFFFull;
}

// Children in stacking order, topmost first; empty when the window has gone.
std::vector<Window> childrenTopFirst(Display* d, Window w);
// The parent; None for the root or a window that has gone.
Window parentOf(Display* d, Window w);
// The child of the root that contains the window; None for the root or a window that has gone.
Window rootChildOf(Display* d, Window root, Window w);
// WM_STATE of a window: -1 when it has none.
using WmStateReader = std::function<long(Window)>;
// The client window of a child of the root (itself when no window below carries WM_STATE).
Window clientOf(Display* d, Window rootChild, const WmStateReader& wmStateOf);
// The client window a window belongs to; None for the root or a window that has gone.
Window topLevelClientOf(Display* d, Window root, Window w, const WmStateReader& wmStateOf);
// The same, reading WM_STATE from the server.
Window topLevelClientOf(Display* d, const Atoms& atoms, Window root, Window w);

// The clients a window manager lists on the root (EWMH), from its two lists as read (nullopt where
// absent): in any order (clientList) or topmost first. Only a running manager's list describes the
// screen, and even then entries may name windows that have gone since.
using ClientListProperty = std::optional<std::vector<unsigned long>>;
std::optional<std::vector<Window>> clientList(const ClientListProperty& stacking,
                                              const ClientListProperty& mapping);
std::optional<std::vector<Window>> clientListTopFirst(Display* d, Window root,
                                                      const ClientListProperty& stacking,
                                                      const ClientListProperty& mapping);
// How many 32-bit units of a client list are read: far beyond any desktop, since a list cut short
// would drop windows silently.
constexpr long kClientListLongs = 1 << 16;

std::optional<XWindowAttributes> attributesOf(Display* d, Window w);

// What decides whether a window shows (map_state is IsUnmapped, IsUnviewable or IsViewable),
// and where it starts on the screen.
struct WindowMapping {
    int mapState = IsUnmapped;
    bool overrideRedirect = false;
    std::optional<Point> origin;
};
// The mappings of many windows in one round trip; nullopt for a window that has gone.
std::vector<std::optional<WindowMapping>> mappingsOf(Display* d, Window root,
                                                     const std::vector<Window>& windows);

// A child of the root as one batch of requests saw it.
struct RootChild {
    Window window = None;
    // The origin is where its inside (within the border) starts on the screen.
    WindowMapping mapping;
    bool inputOutput = true;
    int depth = 0;
    // Its inside on the screen.
    Rect area;
    // Topmost first; filled only when asked for.
    std::vector<Window> children;
};
// The root's children, topmost first, with everything about them in one batch. `lastTime` is the
// caller's memory of the children (updated here): while they stay the same, one round trip;
// otherwise two. A child that goes meanwhile is left out.
std::vector<RootChild> rootChildrenTopFirst(Display* d, Window root, bool withChildren,
                                            std::vector<Window>& lastTime);
// The client window of each child of the root, as clientOf finds it, from the children already
// known: at most one more round trip, for the grandchildren of those whose client lies deeper.
std::vector<Window> clientsOf(Display* d, const std::vector<RootChild>& rootChildren,
                              const WmStateReader& wmStateOf);

}  // namespace quill::x11
