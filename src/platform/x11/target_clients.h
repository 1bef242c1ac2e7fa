#pragma once

#include <X11/Xlib.h>

#include <unordered_map>
#include <unordered_set>

#include "platform/x11/x_connection.h"

namespace quill::x11 {

// What the input connection needs to know of a target's top-level client before each key: which
// window the client is, whether it answers pings and whether it takes the focus itself. Read once
// per target and kept until an event says the window tree or one of those properties has changed,
// so a key to a known target costs no round trip. Call with the connection's lock held.
class TargetClients {
public:
    struct Client {
        Window window = None;         // None when the target belongs to no managed client
        bool answersPing = false;     // lists _NET_WM_PING
        bool globallyActive = false;  // input hint False and WM_TAKE_FOCUS
    };

    explicit TargetClients(XConnection& connection) : c_(connection) {}

    const Client& of(Window target);
    // Every event read from the connection passes through here.
    void handleEvent(const XEvent& event);
    void clear();

private:
    Client read(Window target);
    // Events of the windows on the way from the target up to its client (or to the root's child).
    void watchPath(Window target, Window client);

    XConnection& c_;
    std::unordered_map<Window, Client> byTarget_;
    std::unordered_set<Window> watched_;
    Atom wmTakeFocus_ = None;
};

}  // namespace quill::x11
