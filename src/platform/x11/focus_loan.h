#pragma once

// Wine takes key events only for the window it believes active, and a Wine window learns that from
// WM_TAKE_FOCUS (the globally active input model: input hint False, WM_TAKE_FOCUS). A WM_TAKE_FOCUS
// with a timestamp older than the last focus change makes it believe so while the server refuses the
// XSetInputFocus it answers with: the real focus stays where the user put it. Handing back undoes
// the belief once the program has taken the keys. Clients of other input models are left alone.

#include <X11/Xlib.h>

#include <functional>
#include <set>

#include "platform/x11/client_waiter.h"
#include "platform/x11/target_clients.h"
#include "platform/x11/x_connection.h"

namespace quill::x11 {

class FocusLoan {
public:
    FocusLoan(XConnection& connection, TargetClients& clients, ClientWaiter& waiter)
        : c_(connection), clients_(clients), waiter_(waiter) {}

    // Before keys posted to `target`: lends its client the focus when it is globally active and
    // does not have it. Call with the connection's lock held.
    void lend(Window target);
    // After the last key: once the client has taken what was posted, the window that holds the real
    // focus is made Wine's active window again (when it is one), else the client hears that it has
    // lost the focus. Nothing when nothing was lent.
    void giveBack(Window target, int timeoutMs, const std::function<void(const XEvent&)>& onOtherEvent);
    void giveBackAll(int timeoutMs, const std::function<void(const XEvent&)>& onOtherEvent);
    void forgetAll() { lent_.clear(); }

private:
    Window clientOf(Window w) { return clients_.of(w).window; }
    bool globallyActive(Window client) { return clients_.of(client).globallyActive; }
    Window focusClient();
    void sendTakeFocus(Window client);
    void sendFocusOut(Window client);

    XConnection& c_;
    TargetClients& clients_;
    ClientWaiter& waiter_;
    std::set<Window> lent_;  // clients
    Atom wmTakeFocus_ = None;
};

}  // namespace quill::x11
