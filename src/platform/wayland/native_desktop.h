#pragma once

// Native Wayland windows beside the X11 ones of XWayland: what a program entry opens over the
// X11 backend when its session has them to drive.

#include <memory>
#include <string>

#include "platform/platform.h"

namespace quill {

class NativeDesktop {
public:
    virtual ~NativeDesktop() = default;
    // Both kinds of window, each call routed by the window's kind.
    virtual Platform platform() = 0;
    // Takes the place of the X11 backend's note; `xDisplay` names XWayland's display.
    virtual std::string startNote(const std::string& xDisplay) const = 0;
};

// The native windows of the session beside `x11`, which outlives them; nullptr where the session
// or the build has none to drive.
std::unique_ptr<NativeDesktop> OpenNativeDesktop(const Platform& x11);

}  // namespace quill
