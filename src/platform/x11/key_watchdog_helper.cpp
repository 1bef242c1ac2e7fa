// The watchdog's own process: see key_watchdog.h.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <map>
#include <tuple>

#include "platform/x11/key_watchdog.h"

namespace quill::x11 {
namespace {

using HeldKey = std::tuple<WatchRecord::Kind, std::uint64_t, std::uint32_t>;

// A target window that has gone is no reason to stop releasing the rest.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

void release(Display* d, const WatchRecord& r) {
    const Window root = DefaultRootWindow(d);
    switch (r.kind) {
        case WatchRecord::InjectedKey:
            XTestFakeKeyEvent(d, r.code, False, CurrentTime);
            break;
        case WatchRecord::InjectedButton:
            XTestFakeButtonEvent(d, r.code, False, CurrentTime);
            break;
        case WatchRecord::PostedKey: {
            XEvent event{};
            XKeyEvent& key = event.xkey;
            key.type = KeyRelease;
            key.display = d;
            key.window = static_cast<Window>(r.window);
            key.root = root;
            key.time = CurrentTime;
            key.x = key.y = key.x_root = key.y_root = 1;
            key.state = r.state;
            key.keycode = r.code;
            key.same_screen = True;
            XSendEvent(d, key.window, True, KeyReleaseMask, &event);
            break;
        }
        case WatchRecord::PostedButton: {
            XEvent event{};
            XButtonEvent& b = event.xbutton;
            b.type = ButtonRelease;
            b.display = d;
            b.window = static_cast<Window>(r.window);
            b.root = root;
            b.time = CurrentTime;
            b.x = r.x;
            b.y = r.y;
            b.x_root = r.xRoot;
            b.y_root = r.yRoot;
            b.state = r.state;
            b.button = r.code;
            b.same_screen = True;
            XSendEvent(d, b.window, True, ButtonReleaseMask, &event);
            break;
        }
    }
}

}  // namespace

int RunKeyWatchdog(int socket, const std::string& displayName) {
    Display* d = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (!d) return 1;
    // The default I/O error handler ends this process, which is all there is to do then.
    XSetErrorHandler(ignoreError);
    std::map<HeldKey, WatchRecord> held;
    for (;;) {
        pollfd fds[2] = {{socket, POLLIN, 0}, {ConnectionNumber(d), POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (fds[1].revents != 0) {
            // Nothing is selected; this notices a server that has gone.
            while (XPending(d) > 0) {
                XEvent event;
                XNextEvent(d, &event);
            }
        }
        if (fds[0].revents == 0) continue;
        WatchRecord r;
        const ssize_t n = recv(socket, &r, sizeof r, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the parent has gone
        if (n != sizeof r) continue;
        if (r.op == WatchRecord::AllReleased) {
            held.clear();
        } else if (r.op == WatchRecord::Down) {
            held[{r.kind, r.window, r.code}] = r;
        } else {
            held.erase({r.kind, r.window, r.code});
        }
    }
    if (!held.empty()) {
        for (const auto& [key, record] : held) release(d, record);
        XSync(d, False);
    }
    XCloseDisplay(d);
    return 0;
}

}  // namespace quill::x11
