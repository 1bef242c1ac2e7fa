#pragma once

// Adding a state to a client's _NET_WM_STATE the two ways EWMH allows: a withdrawn window's
// client writes the property, which the window manager reads as it maps the window; a mapped
// window's state belongs to the manager, which is asked by a message to the root window.

#include <X11/Xlib.h>

namespace quill::x11 {

// False when the window has gone or the server refused.
bool addNetWmState(Display* d, Window root, Atom netWmState, Window w, Atom state);

}  // namespace quill::x11
