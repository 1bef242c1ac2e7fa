#pragma once

// Input on a Wayland desktop that runs X11 programs through XWayland. Methods 1 and 2 address a
// window, which Wayland does not allow: for a native window they press nothing (the run says so
// at its start). Method 3 keys go to the window with the focus: a native one gets them from the
// compositor's virtual keyboard, an X window XTest's. Method 3 buttons go by their point: on a
// native window through the virtual pointer, elsewhere XTest's.
// The pointer's position is XWayland's, which knows it only over X windows: after the virtual
// pointer put it on a native window, that point holds until XWayland sees the pointer move.
// Key state and the layout are XWayland's.

#include <mutex>
#include <optional>
#include <set>

#include "platform/platform.h"
#include "platform/wayland/native_windows.h"
#include "platform/wayland/wlr_keyboard.h"
#include "platform/wayland/wlr_pointer.h"

namespace quill {

class CompositeInput final : public Input {
public:
    // Without a pointer, buttons on native windows press nothing.
    CompositeInput(Input& x11, WlrKeyboard& keyboard, WlrPointer* pointer, NativeWindows& windows)
        : x11_(x11), keyboard_(keyboard), pointer_(pointer), windows_(windows) {}

    void postKey(WindowId target, int virtualKey, bool down, int heldModifiers, bool waitForTarget) override;
    void postMouseButton(WindowId target, int button, bool down, Point client, int heldModifiers,
                         bool waitForTarget) override;
    void inject(const std::vector<InputRecord>& records) override;

    Point cursorPos() override;
    void setCursorPos(Point screen) override;
    bool isKeyDown(int virtualKey) override { return x11_.isKeyDown(virtualKey); }
    bool isKeyDownAlone(int virtualKey) override { return x11_.isKeyDownAlone(virtualKey); }
    int virtualKeyForChar(char32_t ch) override { return x11_.virtualKeyForChar(ch); }
    bool hasKey(int virtualKey) override { return x11_.hasKey(virtualKey); }
    std::string keyText(int virtualKey, bool shift) override { return x11_.keyText(virtualKey, shift); }

private:
    // Whether a button at that point goes to a native window.
    bool onNative(Point screen) {
        return pointer_ != nullptr && windows_.windowFromPoint(screen) != kNoWindow;
    }
    // Puts the virtual pointer there; callers hold the lock.
    void placeNative(Point screen);

    Input& x11_;
    WlrKeyboard& keyboard_;
    WlrPointer* pointer_;
    NativeWindows& windows_;
    std::mutex mutex_;
    // What went down to a native window: its release goes there too, wherever the focus is now.
    std::set<std::pair<InputRecord::Kind, int>> nativeDown_;
    // Where the virtual pointer last put the pointer, and what XWayland answered just after.
    struct Placed {
        Point screen;
        Point xWayland;
    };
    std::optional<Placed> placed_;
};

}  // namespace quill
