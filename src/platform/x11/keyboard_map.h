#pragma once

#include <X11/Xlib.h>

#include <vector>

namespace quill::x11 {

// The server's keyboard mapping as core keysym rows, with the modifier bits of NumLock and Alt.
class KeyboardMap {
public:
    explicit KeyboardMap(Display* display);

    // Reloads the mapping (after a MappingNotify, or after changing it).
    void refresh();

    // The keycode that has the keysym, preferring one where it needs no Shift; 0 when none has it.
    KeyCode keycodeFor(KeySym keysym) const;
    // Every keycode that has the keysym unshifted (several keys may share one: two Shift keys).
    std::vector<KeyCode> keycodesWith(KeySym keysym) const;
    // The keysym at a shift level (0 plain, 1 with Shift) of the first group.
    KeySym keysymAt(KeyCode keycode, int level) const;
    // The level at which the keycode has the keysym, -1 when it has it nowhere.
    int levelOf(KeyCode keycode, KeySym keysym) const;
    // Keycodes the server accepts but which carry no keysym, highest first: room for a missing keysym.
    std::vector<KeyCode> spareKeycodes() const;

    unsigned numLockMask() const { return numLockMask_; }
    unsigned altMask() const { return altMask_; }

private:
    unsigned maskOf(XModifierKeymap* modifiers, KeySym keysym) const;

    Display* display_;
    int minKeycode_ = 8;
    int maxKeycode_ = 255;
    int perKeycode_ = 0;
    std::vector<KeySym> syms_;
    unsigned numLockMask_ = 0;
    unsigned altMask_ = Mod1Mask;
};

}  // namespace quill::x11
