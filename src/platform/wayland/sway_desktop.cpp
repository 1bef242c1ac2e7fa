#include "platform/wayland/sway_desktop.h"

#include <cstdlib>

#include "platform/wayland/composite_input.h"
#include "platform/wayland/composite_screen.h"
#include "platform/wayland/composite_windows.h"
#include "platform/wayland/native_windows.h"
#include "platform/wayland/sway_hot_keys.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/wlr_keyboard.h"
#include "platform/wayland/wlr_pointer.h"
#include "platform/wayland/wlr_screen.h"

namespace quill {

std::unique_ptr<SwayDesktop> SwayDesktop::open(const Platform& x11) {
    if (std::getenv("WAYLAND_DISPLAY") == nullptr || std::getenv("SWAYSOCK") == nullptr) return nullptr;
    std::unique_ptr<SwayDesktop> desktop(new SwayDesktop(x11));
    desktop->windows_ = NativeWindows::open();
    desktop->screenConnection_ = WaylandConnection::connect();
    desktop->inputConnection_ = WaylandConnection::connect();
    if (!desktop->windows_ || !desktop->screenConnection_ || !desktop->inputConnection_) return nullptr;
    desktop->screen_ = WlrScreen::create(*desktop->screenConnection_);
    desktop->keyboard_ = WlrKeyboard::create(*desktop->inputConnection_);
    if (!desktop->screen_ || !desktop->keyboard_) return nullptr;
    desktop->pointer_ = WlrPointer::create(*desktop->inputConnection_, desktop->screen_->screenSize());
    desktop->compositeWindows_ = std::make_unique<CompositeWindows>(x11.windows, *desktop->windows_);
    desktop->compositeScreen_ =
        std::make_unique<CompositeScreen>(x11.screen, *desktop->screen_, *desktop->windows_);
    desktop->compositeInput_ = std::make_unique<CompositeInput>(x11.input, *desktop->keyboard_,
                                                                desktop->pointer_.get(), *desktop->windows_);
    desktop->hotKeys_ = SwayHotKeys::connect();
    return desktop;
}

SwayDesktop::SwayDesktop(const Platform& x11) : x11_(x11) {}

SwayDesktop::~SwayDesktop() = default;

Platform SwayDesktop::platform() {
    HotKeys& hotKeys = hotKeys_ ? static_cast<HotKeys&>(*hotKeys_) : x11_.hotKeys;
    return Platform{*compositeWindows_, *compositeScreen_, *compositeInput_, hotKeys,
                    x11_.sound,         x11_.clock,        x11_.system};
}

std::string SwayDesktop::startNote(const std::string& xDisplay) const {
    std::string note = "Note: \"" + xDisplay + "\" is XWayland, the X11 display of a Wayland desktop. ";
    note += hotKeys_ ? "The mouse pointer"
                     : "The start/stop and status hot keys work only while an X11 window has the keyboard "
                       "focus, and the mouse pointer";
    note += " is known only over X11 windows";
    if (!pointer_)
        return note +
               ". Native Wayland windows get keys by method 3 only: methods 1 and 2, and mouse buttons, "
               "press nothing in them.";
    return note +
           " and where the program put it. Native Wayland windows get keys and mouse buttons by method 3 "
           "only: methods 1 and 2 press nothing in them.";
}

std::unique_ptr<NativeDesktop> OpenNativeDesktop(const Platform& x11) {
    return SwayDesktop::open(x11);
}

}  // namespace quill
