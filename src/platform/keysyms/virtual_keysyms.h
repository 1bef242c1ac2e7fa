#pragma once

// The Windows virtual-key codes that stored data carries, and the keysyms they stand for (X
// and xkb number keysyms alike).

#include <cstdint>
#include <string>

namespace quill {

// The keysym a virtual key presses (unshifted); 0 (no symbol) for codes without one (mouse
// buttons, unassigned codes). Punctuation keys follow the US layout's positions.
std::uint32_t keysymForVirtualKey(int virtualKey);
// The virtual key whose key produces this keysym unshifted; -1 when none.
int virtualKeyForKeysym(std::uint32_t keysym);
// Whether the virtual key is on the numeric keypad and types a digit or the decimal point with NumLock.
bool isKeypadNumberKey(int virtualKey);
// The keysym that types a character; 0 for characters no keysym names.
std::uint32_t keysymForChar(char32_t ch);
// The text a keysym types (UTF-8), empty for keys that type nothing or unknown legacy keysyms.
std::string textOfKeysym(std::uint32_t keysym);

}  // namespace quill
