#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/x11/client_waiter.h"
#include "platform/x11/focus_loan.h"
#include "platform/x11/keyboard_map.h"
#include "platform/x11/x_connection.h"

namespace quill::x11 {

class KeyWatchdog;

// Key and button events sent to one window (methods 1 and 2) or injected through XTest (method 3),
// the pointer, and keyboard layout lookups.
class X11Input final : public Input {
public:
    explicit X11Input(XConnection& connection);
    ~X11Input() override;

    void postKey(WindowId target, int virtualKey, bool down, int heldModifiers, bool waitForTarget) override;
    void postMouseButton(WindowId target, int button, bool down, Point client, int heldModifiers,
                         bool waitForTarget) override;
    void inject(const std::vector<InputRecord>& records) override;

    Point cursorPos() override;
    void setCursorPos(Point screen) override;
    bool isKeyDown(int virtualKey) override;
    bool isKeyDownAlone(int virtualKey) override;

    int virtualKeyForChar(char32_t ch) override;
    // True when the code names a key that the keyboard has, or that a spare keycode can carry.
    bool hasKey(int virtualKey) override;
    std::string keyText(int virtualKey, bool shift) override;

    // Releases every key and button sent down and not yet released, and gives borrowed keycodes back
    // their empty mapping, so that nothing is left held.
    void releaseAll();
    // Told each press and release from now on; it must outlive this object.
    void setWatchdog(KeyWatchdog* watchdog) {
        std::lock_guard lock(c_.mutex());
        watchdog_ = watchdog;
    }
    // How long method 2 waits for the target's answer.
    void setReplyTimeout(int milliseconds) {
        std::lock_guard lock(c_.mutex());
        replyTimeoutMs_ = milliseconds;
    }

private:
    struct Remap {
        KeyCode keycode;
        KeySym keysym;
        std::uint64_t lastUse;
    };

    void drainEvents();
    void handleEvent(const XEvent& event);
    KeyCode keycodeForVirtualKey(int virtualKey);
    // The keycodes a key is down under, either hand's for a generic modifier.
    std::vector<KeyCode> keycodesOf(int virtualKey) const;
    KeyCode borrowKeycode(KeySym keysym);
    bool keycodeHeld(KeyCode keycode) const;
    bool keysHeldFor(Window target) const;
    unsigned modifierState(int heldModifiers) const;
    // Method 2: until the target has handled what it was sent, or the reply time has passed.
    void awaitTarget(Window target);
    // Tells the watchdog too. False when the window has gone.
    bool sendButton(Window target, unsigned button, bool down, Point client, unsigned state);
    void releaseAllLocked();

    XConnection& c_;
    KeyboardMap map_;
    TargetClients clients_{c_};
    ClientWaiter waiter_{c_, clients_};
    FocusLoan focusLoan_{c_, clients_, waiter_};
    std::vector<KeyCode> spares_;
    std::vector<Remap> remaps_;
    std::uint64_t useCounter_ = 0;
    std::set<KeyCode> injectedKeys_;
    std::set<unsigned> injectedButtons_;
    std::set<std::pair<Window, KeyCode>> postedKeys_;
    std::map<std::pair<Window, unsigned>, Point> postedButtons_;  // where each went down
    int replyTimeoutMs_ = 1000;
    KeyWatchdog* watchdog_ = nullptr;
};

}  // namespace quill::x11
