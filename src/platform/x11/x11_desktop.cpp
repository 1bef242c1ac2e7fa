#include "platform/x11/x11_desktop.h"

#include <initializer_list>

#include "platform/x11/key_watchdog.h"
#include "platform/x11/monotonic_clock.h"
#include "platform/x11/sdl_sound.h"
#include "platform/x11/x11_hotkeys.h"
#include "platform/x11/x11_input.h"
#include "platform/x11/x11_screen.h"
#include "platform/x11/x11_windows.h"
#include "platform/x11/x_connection.h"
#include "platform/x11/xdg_system_info.h"
#include "platform/x11/xwayland.h"

namespace quill::x11 {

X11Desktop::X11Desktop(const std::string& displayName, bool withKeyWatchdog)
    : watchdog_(withKeyWatchdog ? KeyWatchdog::Start(displayName) : nullptr),
      windowsConnection_(std::make_unique<XConnection>(displayName)) {
    // The rest connect to the display the first one found, even if $DISPLAY changes meanwhile.
    displayName_ = windowsConnection_->name();
    screenConnection_ = std::make_unique<XConnection>(displayName_);
    inputConnection_ = std::make_unique<XConnection>(displayName_);
    hotKeysConnection_ = std::make_unique<XConnection>(displayName_);
    xwayland_ = isXWayland(windowsConnection_->display());
    windows_ = std::make_unique<X11Windows>(*windowsConnection_);
    screen_ = std::make_unique<X11Screen>(*screenConnection_);
    input_ = std::make_unique<X11Input>(*inputConnection_);
    if (watchdog_) input_->setWatchdog(watchdog_.get());
    hotKeys_ = std::make_unique<X11HotKeys>(*hotKeysConnection_);
    sound_ = std::make_unique<SdlSound>();
    clock_ = std::make_unique<MonotonicClock>();
    system_ = std::make_unique<XdgSystemInfo>();
}

X11Desktop::~X11Desktop() {
    // Every connection goes to the same server: once it has gone, none may wait for it again.
    const std::initializer_list<XConnection*> connections = {
        windowsConnection_.get(), screenConnection_.get(), inputConnection_.get(), hotKeysConnection_.get()};
    bool gone = connectionLost();
    for (const XConnection* c : connections) gone = gone || c->serverHungUp();
    if (gone) {
        for (XConnection* c : connections) c->markLost();
    }
    releaseAll();
}

int X11Desktop::keyWatchdogPid() const {
    return watchdog_ ? watchdog_->helperPid() : -1;
}

Platform X11Desktop::platform() {
    return Platform{*windows_, *screen_, *input_, *hotKeys_, *sound_, *clock_, *system_};
}

void X11Desktop::releaseAll() {
    input_->releaseAll();
}

bool X11Desktop::connectionLost() const {
    return windowsConnection_->lost() || screenConnection_->lost() || inputConnection_->lost() ||
           hotKeysConnection_->lost();
}

std::string X11Desktop::connectionLostMessage() const {
    if (!connectionLost()) return {};
    return "The connection to the X server \"" + displayName_ +
           "\" was lost: windows can no longer be read or driven.";
}

std::string X11Desktop::xwaylandNote() const {
    if (!xwayland_) return {};
    return "Note: \"" + displayName_ +
           "\" is XWayland, the X11 display of a Wayland desktop. The start/stop and status hot keys "
           "work only while an X11 window has the keyboard focus, and the mouse pointer is known only "
           "over X11 windows. Native Wayland windows cannot be read or driven.";
}

}  // namespace quill::x11
