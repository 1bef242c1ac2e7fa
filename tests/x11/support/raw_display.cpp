#include "support/raw_display.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <stdexcept>

#include "platform/x11/x_error_trap.h"

namespace quill::testing {

RawDisplay::RawDisplay() : display_(XOpenDisplay(nullptr)) {
    if (!display_) throw std::runtime_error("no X display for the test");
    // The backend's handlers report errors instead of ending the test.
    x11::registerDisplay(display_, "test");
}

RawDisplay::~RawDisplay() {
    XCloseDisplay(display_);
    x11::unregisterDisplay(display_);
}

Window RawDisplay::createWindow(int x, int y, int width, int height, Window parent, bool map) {
    XSetWindowAttributes attributes{};
    attributes.background_pixel = 0x808080;
    Window w = XCreateWindow(display_, parent == None ? root() : parent, x, y, static_cast<unsigned>(width),
                             static_cast<unsigned>(height), 0, CopyFromParent, InputOutput, CopyFromParent,
                             CWBackPixel, &attributes);
    if (map) XMapWindow(display_, w);
    XSync(display_, False);
    return w;
}

void RawDisplay::setProperty(Window w, const char* property, const char* type, const std::string& bytes) {
    XChangeProperty(display_, w, XInternAtom(display_, property, False), XInternAtom(display_, type, False),
                    8, PropModeReplace, reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    XSync(display_, False);
}

bool RawDisplay::windowManagerRuns() {
    Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display_, root(), check, 0, 1, False, XA_WINDOW, &type, &format, &items, &after,
                       &data);
    if (data) XFree(data);
    return items > 0;
}

void RawDisplay::activate(Window w) {
    if (windowManagerRuns()) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = w;
        event.xclient.message_type = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2;
        XSendEvent(display_, root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
        XRaiseWindow(display_, w);
        XSetInputFocus(display_, w, RevertToPointerRoot, CurrentTime);
    }
    XSync(display_, False);
}

void RawDisplay::iconify(Window w) {
    XIconifyWindow(display_, w, DefaultScreen(display_));
    XSync(display_, False);
}

}  // namespace quill::testing
