#pragma once

// The native windows of a sway desktop: each foreign toplevel paired with its view in sway's
// tree, which knows where it lies and whether it is native or XWayland.

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/wayland/sway_ipc.h"
#include "platform/wayland/wlr_toplevels.h"

namespace quill {

struct NativeView {
    // Sway's con id, tagged: sway numbers its windows as it makes them, so instance 1 is the
    // oldest, also among windows that were there before the program (the toplevel list
    // announces those newest first).
    WindowId id = kNoWindow;
    WindowId toplevel = kNoWindow;  // the toplevel list's id, which activation takes
    std::string title;
    bool activated = false;
    bool minimised = false;
    bool visible = false;  // on a shown workspace, not hidden behind a tab
    Rect content;          // the client area on the output
};

// Pairs toplevels (as listed) with the tree's native views by app id and title, then in order
// (sway's con ids grow as it makes views; twins that were there before the list was bound may
// pair crosswise). The windows come oldest first. A toplevel with no native view left to
// pair is left out: an XWayland window, which the X11 backend lists, or one the tree lacks yet.
std::vector<NativeView> PairNativeViews(const std::vector<WlrToplevels::Toplevel>& toplevels,
                                        std::vector<SwayView> views);

}  // namespace quill
