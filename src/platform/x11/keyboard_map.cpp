#include "platform/x11/keyboard_map.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "platform/x11/x_error_trap.h"

namespace quill::x11 {

KeyboardMap::KeyboardMap(Display* display) : display_(display) {
    refresh();
}

void KeyboardMap::refresh() {
    if (displayLost(display_)) return;
    XDisplayKeycodes(display_, &minKeycode_, &maxKeycode_);
    int per = 0;
    KeySym* syms =
        XGetKeyboardMapping(display_, static_cast<KeyCode>(minKeycode_), maxKeycode_ - minKeycode_ + 1, &per);
    syms_.clear();
    perKeycode_ = 0;
    if (syms) {
        perKeycode_ = per;
        syms_.assign(syms, syms + static_cast<std::ptrdiff_t>(maxKeycode_ - minKeycode_ + 1) * per);
        XFree(syms);
    }
    if (XModifierKeymap* modifiers = XGetModifierMapping(display_)) {
        numLockMask_ = maskOf(modifiers, XK_Num_Lock);
        unsigned alt = maskOf(modifiers, XK_Alt_L);
        if (!alt) alt = maskOf(modifiers, XK_Meta_L);
        altMask_ = alt ? alt : Mod1Mask;
        XFreeModifiermap(modifiers);
    }
}

unsigned KeyboardMap::maskOf(XModifierKeymap* modifiers, KeySym keysym) const {
    for (int mod = 0; mod < 8; ++mod) {
        for (int i = 0; i < modifiers->max_keypermod; ++i) {
            KeyCode kc = modifiers->modifiermap[mod * modifiers->max_keypermod + i];
            if (kc != 0 && levelOf(kc, keysym) == 0) return 1u << mod;
        }
    }
    return 0;
}

KeySym KeyboardMap::keysymAt(KeyCode keycode, int level) const {
    if (keycode < minKeycode_ || keycode > maxKeycode_ || level < 0 || level >= perKeycode_) return NoSymbol;
    return syms_[static_cast<std::size_t>((keycode - minKeycode_) * perKeycode_ + level)];
}

int KeyboardMap::levelOf(KeyCode keycode, KeySym keysym) const {
    // Only the first group's two levels count: what the key types without AltGr.
    for (int level = 0; level < 2 && level < perKeycode_; ++level) {
        KeySym s = keysymAt(keycode, level);
        // A row with one keysym for a letter types its capital with Shift.
        if (level == 1 && s == NoSymbol) {
            KeySym lower = NoSymbol, upper = NoSymbol;
            XConvertCase(keysymAt(keycode, 0), &lower, &upper);
            s = upper != lower ? upper : NoSymbol;
        }
        if (s == keysym && s != NoSymbol) return level;
    }
    return -1;
}

KeyCode KeyboardMap::keycodeFor(KeySym keysym) const {
    if (keysym == NoSymbol) return 0;
    KeyCode shifted = 0;
    for (int kc = minKeycode_; kc <= maxKeycode_; ++kc) {
        int level = levelOf(static_cast<KeyCode>(kc), keysym);
        if (level == 0) return static_cast<KeyCode>(kc);
        if (level == 1 && shifted == 0) shifted = static_cast<KeyCode>(kc);
    }
    return shifted;
}

std::vector<KeyCode> KeyboardMap::keycodesWith(KeySym keysym) const {
    std::vector<KeyCode> result;
    for (int kc = minKeycode_; kc <= maxKeycode_ && keysym != NoSymbol; ++kc)
        if (levelOf(static_cast<KeyCode>(kc), keysym) == 0) result.push_back(static_cast<KeyCode>(kc));
    return result;
}

std::vector<KeyCode> KeyboardMap::spareKeycodes() const {
    std::vector<KeyCode> result;
    for (int kc = maxKeycode_; kc >= minKeycode_; --kc) {
        bool empty = true;
        for (int level = 0; level < perKeycode_ && empty; ++level)
            if (keysymAt(static_cast<KeyCode>(kc), level) != NoSymbol) empty = false;
        if (empty) result.push_back(static_cast<KeyCode>(kc));
    }
    return result;
}

}  // namespace quill::x11
