#pragma once

#include <X11/Xlib.h>

#include <functional>

#include "platform/x11/target_clients.h"
#include "platform/x11/x_connection.h"

namespace quill::x11 {

// Waits until a client has handled what was sent to it: a _NET_WM_PING exchange with clients that
// answer pings, else a round trip to the server. Call with the connection's lock held.
class ClientWaiter {
public:
    ClientWaiter(XConnection& connection, TargetClients& clients) : c_(connection), clients_(clients) {}

    // `onOtherEvent` sees the events that arrive meanwhile on the connection (keyboard remapping).
    // False when the client did not answer within the timeout.
    bool wait(Window target, int timeoutMs, const std::function<void(const XEvent&)>& onOtherEvent);

private:
    XConnection& c_;
    TargetClients& clients_;
    long nextStamp_ = 1;
};

}  // namespace quill::x11
