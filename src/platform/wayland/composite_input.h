#pragma once

// Input on a Wayland desktop that runs X11 programs through XWayland. Methods 1 and 2 address a
// window, which Wayland does not allow: for a native window they press nothing (the run says so
// at its start). Method 3 goes to the window with the focus: a native one gets keys from the
// compositor's virtual keyboard (its mouse buttons are not sent yet), an X window XTest's input.
// Everything else — the pointer, key state, the layout — is XWayland's.

#include <mutex>
#include <set>

#include "platform/platform.h"
#include "platform/wayland/native_windows.h"
#include "platform/wayland/wlr_keyboard.h"

namespace quill {

class CompositeInput final : public Input {
public:
    CompositeInput(Input& x11, WlrKeyboard& keyboard, NativeWindows& windows)
        : x11_(x11), keyboard_(keyboard), windows_(windows) {}

    void postKey(WindowId target, int virtualKey, bool down, int heldModifiers, bool waitForTarget) override;
    void postMouseButton(WindowId target, int button, bool down, Point client, int heldModifiers,
                         bool waitForTarget) override;
    void inject(const std::vector<InputRecord>& records) override;

    Point cursorPos() override { return x11_.cursorPos(); }
    void setCursorPos(Point screen) override { x11_.setCursorPos(screen); }
    bool isKeyDown(int virtualKey) override { return x11_.isKeyDown(virtualKey); }
    bool isKeyDownAlone(int virtualKey) override { return x11_.isKeyDownAlone(virtualKey); }
    int virtualKeyForChar(char32_t ch) override { return x11_.virtualKeyForChar(ch); }
    bool hasKey(int virtualKey) override { return x11_.hasKey(virtualKey); }
    std::string keyText(int virtualKey, bool shift) override { return x11_.keyText(virtualKey, shift); }

private:
    Input& x11_;
    WlrKeyboard& keyboard_;
    NativeWindows& windows_;
    std::mutex mutex_;
    // What went down to a native window: its release goes there too, wherever the focus is now.
    std::set<std::pair<InputRecord::Kind, int>> nativeDown_;
};

}  // namespace quill
