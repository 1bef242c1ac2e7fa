#pragma once

// Keys for the focused window of a wlroots desktop, from one virtual keyboard kept for the
// whole session: a keyboard made just before its keys may lose them.

#include <cstdint>
#include <memory>

struct wl_seat;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;
struct zwp_virtual_keyboard_manager_v1;
struct zwp_virtual_keyboard_v1;

namespace quill {

class WaylandConnection;

class WlrKeyboard {
public:
    // nullptr when the compositor offers no virtual keyboard or seat, or no keymap compiles.
    static std::unique_ptr<WlrKeyboard> create(WaylandConnection& connection);
    ~WlrKeyboard();
    WlrKeyboard(const WlrKeyboard&) = delete;
    WlrKeyboard& operator=(const WlrKeyboard&) = delete;

    // Presses or releases a key given by its evdev code, followed by the modifiers it leaves
    // held: the compositor does not derive them from a virtual keyboard's keys. Returns once
    // the compositor has handled it; false once the connection has failed.
    bool key(std::uint32_t evdevCode, bool up);
    // The program's virtual-key code through the keymap; false for a key the keymap lacks.
    // Keypad digits are meant whatever the NumLock state: NumLock is locked around the press.
    bool virtualKey(int virtualKey, bool up);

private:
    // Tells the compositor the modifiers of the keyboard's state, with more locked ones.
    void sendModifiers(std::uint32_t extraLocked = 0);

    WlrKeyboard(WaylandConnection& connection, wl_seat* seat, zwp_virtual_keyboard_manager_v1* manager,
                zwp_virtual_keyboard_v1* keyboard, xkb_context* context, xkb_keymap* keymap);

    WaylandConnection& connection_;
    wl_seat* seat_;
    zwp_virtual_keyboard_manager_v1* manager_;
    zwp_virtual_keyboard_v1* keyboard_;
    xkb_context* context_;
    xkb_keymap* keymap_;
    xkb_state* state_;
};

}  // namespace quill
