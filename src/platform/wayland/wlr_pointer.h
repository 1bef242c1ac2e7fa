#pragma once

// Mouse buttons for native windows of a wlroots desktop, from one virtual pointer kept for the
// whole session, as the keyboard is.

#include <cstdint>
#include <memory>

#include "platform/geometry.h"

struct wl_seat;
struct zwlr_virtual_pointer_manager_v1;
struct zwlr_virtual_pointer_v1;

namespace quill {

class WaylandConnection;

class WlrPointer {
public:
    // `extent` is the output's size: absolute motion is given as a share of it. nullptr when
    // the compositor offers no virtual pointer or seat.
    static std::unique_ptr<WlrPointer> create(WaylandConnection& connection, Size extent);
    ~WlrPointer();
    WlrPointer(const WlrPointer&) = delete;
    WlrPointer& operator=(const WlrPointer&) = delete;

    // Moves the pointer to a screen point. Each call returns once the compositor has handled
    // it; false once the connection has failed (or, for a button, one the pointer lacks).
    bool moveTo(Point screen);
    // The program's button (1 left, 2 right, 4 middle) pressed or released where the pointer is.
    bool button(int button, bool up);

private:
    WlrPointer(WaylandConnection& connection, wl_seat* seat, zwlr_virtual_pointer_manager_v1* manager,
               zwlr_virtual_pointer_v1* pointer, Size extent);

    WaylandConnection& connection_;
    wl_seat* seat_;
    zwlr_virtual_pointer_manager_v1* manager_;
    zwlr_virtual_pointer_v1* pointer_;
    Size extent_;
};

}  // namespace quill
