#pragma once

// The desktop of a sway session: X11 programs through XWayland, driven by the X11 backend the
// caller opened, and native Wayland windows through sway's protocols and IPC, each call routed by
// the kind of window. Hot keys are sway's bindings, which fire whichever window has the focus;
// sound, time and the data folder stay the X11 backend's.

#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/wayland/native_desktop.h"

namespace quill {

class WaylandConnection;
class NativeWindows;
class WlrScreen;
class WlrKeyboard;
class WlrPointer;
class CompositeWindows;
class CompositeScreen;
class CompositeInput;
class SwayHotKeys;

class SwayDesktop final : public NativeDesktop {
public:
    // nullptr unless WAYLAND_DISPLAY and SWAYSOCK are set and the compositor answers with its
    // window list, screen copies and a virtual keyboard. `x11` outlives the desktop.
    static std::unique_ptr<SwayDesktop> open(const Platform& x11);
    ~SwayDesktop() override;
    SwayDesktop(const SwayDesktop&) = delete;
    SwayDesktop& operator=(const SwayDesktop&) = delete;

    Platform platform() override;
    // What a user must know at the start of a run, with `xDisplay` the name of XWayland's display.
    std::string startNote(const std::string& xDisplay) const override;

private:
    explicit SwayDesktop(const Platform& x11);

    const Platform x11_;
    // Each on a connection of its own, as the callers' threads need; declared so that what is
    // bound on a connection goes before it.
    std::unique_ptr<NativeWindows> windows_;
    std::unique_ptr<WaylandConnection> screenConnection_, inputConnection_;
    std::unique_ptr<WlrScreen> screen_;
    // Both on the input connection, used under the composite input's lock.
    std::unique_ptr<WlrKeyboard> keyboard_;
    // nullptr when sway offers no virtual pointer: buttons on native windows press nothing.
    std::unique_ptr<WlrPointer> pointer_;
    std::unique_ptr<CompositeWindows> compositeWindows_;
    std::unique_ptr<CompositeScreen> compositeScreen_;
    std::unique_ptr<CompositeInput> compositeInput_;
    // nullptr when sway refuses the IPC: XWayland's hot keys serve then.
    std::unique_ptr<SwayHotKeys> hotKeys_;
};

}  // namespace quill
