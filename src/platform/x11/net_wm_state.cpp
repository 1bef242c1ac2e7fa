#include "platform/x11/net_wm_state.h"

#include <X11/Xatom.h>

#include <algorithm>

#include "platform/x11/window_tree.h"
#include "platform/x11/x_error_trap.h"
#include "platform/x11/x_properties.h"

namespace quill::x11 {

bool addNetWmState(Display* d, Window root, Atom netWmState, Window w, Atom state) {
    const auto attributes = attributesOf(d, w);
    if (!attributes) return false;
    ErrorTrap trap(d);
    if (attributes->map_state == IsUnmapped) {
        // Appended, so that what the toolkit has put there stays; it merges in turn when it maps.
        const auto states = longProperty(d, w, netWmState, XA_ATOM);
        if (states && std::find(states->begin(), states->end(), state) != states->end()) return true;
        const unsigned long item = state;
        XChangeProperty(d, w, netWmState, XA_ATOM, 32, PropModeAppend,
                        reinterpret_cast<const unsigned char*>(&item), 1);
    } else {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = w;
        event.xclient.message_type = netWmState;
        event.xclient.format = 32;
        event.xclient.data.l[0] = 1;  // _NET_WM_STATE_ADD
        event.xclient.data.l[1] = static_cast<long>(state);
        event.xclient.data.l[3] = 1;  // asked by an application
        XSendEvent(d, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    }
    // Done before the caller goes on: the toolkit maps the window on a connection of its own.
    return trap.sync();
}

}  // namespace quill::x11
