#pragma once

// The Windows virtual-key codes that stored data carries, and the X keysyms they stand for.

#include <X11/X.h>

#include <string>

namespace quill::x11 {

// The keysym a virtual key presses (unshifted); NoSymbol for codes without one (mouse buttons,
// unassigned codes). Punctuation keys follow the US layout's positions.
KeySym keysymForVirtualKey(int virtualKey);
// The virtual key whose key produces this keysym unshifted; -1 when none.
int virtualKeyForKeysym(KeySym keysym);
// Whether the virtual key is on the numeric keypad and types a digit or the decimal point with NumLock.
bool isKeypadNumberKey(int virtualKey);
// The keysym that types a character; NoSymbol for characters no keysym names.
KeySym keysymForChar(char32_t ch);
// The text a keysym types (UTF-8), empty for keys that type nothing or unknown legacy keysyms.
std::string textOfKeysym(KeySym keysym);

}  // namespace quill::x11
