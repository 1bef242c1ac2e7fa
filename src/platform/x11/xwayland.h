#pragma once

// What sets an XWayland server apart from a plain X server.

#include <X11/Xlib.h>

namespace quill::x11 {

// Whether the server is XWayland: its own extension where it has one (newer servers), else the
// names it gives its outputs.
bool isXWayland(Display* d);
// Whether the screen can be read from the root window. A rootless XWayland refuses: each window
// has pixels of its own, the root none.
bool rootReadable(Display* d, Window root);

}  // namespace quill::x11
