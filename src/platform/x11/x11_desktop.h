#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

namespace quill::x11 {

class XConnection;
class X11Windows;
class X11Screen;
class X11Input;
class X11HotKeys;
class SdlSound;
class MonotonicClock;
class XdgSystemInfo;
class KeyWatchdog;

// The desktop of an X display: every platform service, each on the connection its role needs
// (window queries, screen reads, input and hot keys do not wait for one another).
class X11Desktop {
public:
    // Opens the named display ($DISPLAY when empty). Throws std::runtime_error with a text for the
    // user when there is no X display. withKeyWatchdog forks the helper that releases held input
    // if this process is killed (key_watchdog.h): for the programs, constructed before they
    // start any thread, never for tests that build a desktop inside their own process.
    explicit X11Desktop(const std::string& displayName = {}, bool withKeyWatchdog = false);
    // Releases whatever input is still held down.
    ~X11Desktop();
    X11Desktop(const X11Desktop&) = delete;
    X11Desktop& operator=(const X11Desktop&) = delete;

    Platform platform();

    X11Windows& windows() { return *windows_; }
    X11Screen& screen() { return *screen_; }
    X11Input& input() { return *input_; }
    X11HotKeys& hotKeys() { return *hotKeys_; }
    SdlSound& sound() { return *sound_; }
    MonotonicClock& clock() { return *clock_; }
    XdgSystemInfo& system() { return *system_; }

    // Releases every key and button that input sent down and did not release.
    void releaseAll();
    // True once the X server has gone; every service then does nothing and reads as empty.
    bool connectionLost() const;
    std::string connectionLostMessage() const;
    const std::string& displayName() const { return displayName_; }
    // Whether the display is XWayland, where global hot keys and the pointer reach only X11 windows.
    bool onXWayland() const { return xwayland_; }
    // What a user of an XWayland display must know at start; empty on any other X server.
    std::string xwaylandNote() const;

    // The helper's process id, or -1 without one.
    int keyWatchdogPid() const;

private:
    // First: forked before anything else starts, and gone after the input that tells it.
    std::unique_ptr<KeyWatchdog> watchdog_;
    std::string displayName_;
    bool xwayland_ = false;
    std::unique_ptr<XConnection> windowsConnection_, screenConnection_, inputConnection_, hotKeysConnection_;
    std::unique_ptr<X11Windows> windows_;
    std::unique_ptr<X11Screen> screen_;
    std::unique_ptr<X11Input> input_;
    std::unique_ptr<X11HotKeys> hotKeys_;
    std::unique_ptr<SdlSound> sound_;
    std::unique_ptr<MonotonicClock> clock_;
    std::unique_ptr<XdgSystemInfo> system_;
};

}  // namespace quill::x11
