#include "platform/x11/x_connection.h"

#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/x11/x_error_trap.h"

namespace quill::x11 {
namespace {

// Displays given up after their server went away. Their memory cannot be freed without Xlib
// touching the dead connection, so it stays here, reachable, for the rest of the process.
std::vector<Display*>& abandonedDisplays() {
    static auto* displays = new std::vector<Display*>;
    return *displays;
}

}  // namespace

std::string noDisplayMessage(const std::string& displayName) {
    std::string name = displayName;
    if (name.empty()) {
        const char* env = std::getenv("DISPLAY");
        name = env ? env : "";
    }
    std::string text =
        name.empty() ? "No X display: DISPLAY is not set." : "Cannot open the X display \"" + name + "\".";
    text +=
        " Quillane reads and drives windows through X11; in a Wayland session it reaches applications "
        "that run under XWayland, but native Wayland windows cannot be read or driven through X11.";
    return text;
}

XConnection::XConnection(const std::string& displayName) {
    display_ = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (!display_) throw std::runtime_error(noDisplayMessage(displayName));
    name_ = DisplayString(display_);
    registerDisplay(display_, name_);
    screen_ = DefaultScreen(display_);
    root_ = RootWindow(display_, screen_);

    const char* names[] = {"WM_STATE",
                           "WM_NAME",
                           "WM_PROTOCOLS",
                           "_NET_WM_NAME",
                           "UTF8_STRING",
                           "_NET_ACTIVE_WINDOW",
                           "_NET_WM_STATE",
                           "_NET_WM_STATE_HIDDEN",
                           "_NET_WM_STATE_SKIP_TASKBAR",
                           "_NET_WM_PING",
                           "_NET_WORKAREA",
                           "_NET_CURRENT_DESKTOP",
                           "_NET_SUPPORTING_WM_CHECK",
                           "_NET_CLIENT_LIST_STACKING",
                           "_NET_CLIENT_LIST"};
    constexpr int count = sizeof names / sizeof names[0];
    Atom atoms[count] = {};
    XInternAtoms(display_, const_cast<char**>(names), count, False, atoms);
    atoms_ = Atoms{atoms[0], atoms[1], atoms[2],  atoms[3],  atoms[4],  atoms[5],  atoms[6], atoms[7],
                   atoms[8], atoms[9], atoms[10], atoms[11], atoms[12], atoms[13], atoms[14]};
}

XConnection::~XConnection() {
    if (!display_) return;
    if (lost() || serverHungUp()) {
        // XCloseDisplay would still free resources and sync with the dead server, which can
        // hang for good; the socket is all there is left to close.
        ::close(ConnectionNumber(display_));
        abandonedDisplays().push_back(display_);
    } else {
        XCloseDisplay(display_);
    }
    unregisterDisplay(display_);
}

bool XConnection::lost() const {
    return displayLost(display_);
}

void XConnection::markLost() {
    markDisplayLost(display_);
}

bool XConnection::serverHungUp() const {
    pollfd socket{ConnectionNumber(display_), 0, 0};
    return ::poll(&socket, 1, 0) > 0 && (socket.revents & (POLLHUP | POLLERR)) != 0;
}

}  // namespace quill::x11
