#include "platform/x11/xwayland.h"

#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

#include <string_view>

#include "platform/x11/x_error_trap.h"

namespace quill::x11 {

bool isXWayland(Display* d) {
    int opcode = 0, event = 0, error = 0;
    if (XQueryExtension(d, "XWAYLAND", &opcode, &event, &error)) return true;
    if (!XQueryExtension(d, "RANDR", &opcode, &event, &error)) return false;
    ErrorTrap trap(d);
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(d, DefaultRootWindow(d));
    if (!resources) return false;
    bool named = false;
    for (int i = 0; i < resources->noutput && !named; ++i) {
        XRROutputInfo* output = XRRGetOutputInfo(d, resources, resources->outputs[i]);
        if (!output) continue;
        named =
            std::string_view(output->name, static_cast<std::size_t>(output->nameLen)).starts_with("XWAYLAND");
        XRRFreeOutputInfo(output);
    }
    XRRFreeScreenResources(resources);
    return named;
}

bool rootReadable(Display* d, Window root) {
    ErrorTrap trap(d);
    XImage* image = XGetImage(d, root, 0, 0, 1, 1, AllPlanes, ZPixmap);
    const bool readable = image && !trap.failed();
    if (image) XDestroyImage(image);
    return readable;
}

}  // namespace quill::x11
