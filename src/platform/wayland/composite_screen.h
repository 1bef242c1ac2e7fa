#pragma once

// What is visible on a Wayland desktop that runs X11 programs through XWayland. The compositor's
// copy of its output shows everything but costs a frame; the X11 backend reads XWayland windows
// from their own pixels at once. So a read touching a native window's client area goes to the
// compositor, any other to the X11 backend.

#include <mutex>

#include "platform/platform.h"
#include "platform/wayland/native_windows.h"
#include "platform/wayland/wlr_screen.h"

namespace quill {

class CompositeScreen final : public Screen {
public:
    CompositeScreen(Screen& x11, WlrScreen& native, NativeWindows& windows)
        : x11_(x11), native_(native), windows_(windows) {}

    // Nothing tells when a native window draws (and XWayland's windows are not watched either):
    // the reader keeps reading.
    std::unique_ptr<ScreenWatch> watchChanges() override { return nullptr; }
    Size screenSize() override { return x11_.screenSize(); }
    Rect workArea() override { return x11_.workArea(); }
    Rgb pixel(Point screen) override;
    void capture(const Rect& screen, Image& out) override;
    Rgb systemColour(int index) override { return x11_.systemColour(index); }

private:
    bool touchesNative(const Rect& screen);

    Screen& x11_;
    WlrScreen& native_;
    NativeWindows& windows_;
    // A Group run by a status hot key reads on the main thread while the worker reads too.
    std::mutex nativeMutex_;
};

}  // namespace quill
