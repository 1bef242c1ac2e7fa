#pragma once

// The Windows virtual-key codes that stored data carries, and the xkb keysyms they stand for
// (the same numbers as X keysyms).

#include <cstdint>

namespace quill {

// The keysym a virtual key presses (unshifted); 0 (no symbol) for codes without one (mouse
// buttons, unassigned codes). Punctuation keys follow the US layout's positions.
std::uint32_t keysymForVirtualKey(int virtualKey);
// Whether the virtual key is on the numeric keypad and types a digit or the decimal point with NumLock.
bool isKeypadNumberKey(int virtualKey);

}  // namespace quill
