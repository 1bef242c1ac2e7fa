#pragma once

// The desktop that `run` drives, chosen when the program is built: the X11 backend, or none
// in a build without it; on sway, in a build with the native Wayland backend, the X11 backend
// with sway's native windows beside XWayland's.

#include <memory>
#include <string>

#include "platform/platform.h"

namespace quill::cli {

class ConsoleDesktop {
public:
    virtual ~ConsoleDesktop() = default;
    virtual Platform platform() = 0;
    // Non-empty once the display has gone away; the run must end.
    virtual std::string lostConnectionText() = 0;
    // What the user must know about this desktop before a run (its limits); usually empty.
    virtual std::string startNote() { return {}; }
};

// Opens the desktop of $DISPLAY. Throws QuillError with the text for the user when there is none.
std::unique_ptr<ConsoleDesktop> OpenConsoleDesktop();

// Where the system keeps application data; it needs no display. Both throw QuillError in a
// build without a desktop backend.
std::unique_ptr<SystemInfo> ConsoleSystemInfo();

}  // namespace quill::cli
