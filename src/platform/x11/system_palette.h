#pragma once

#include "platform/platform.h"

namespace quill::x11 {

// The RGB value of a system colour index (COLOR_SCROLLBAR 0 ... COLOR_MENUBAR 30): a fixed palette,
// since X11 has no system colours; 0 for an index outside it.
Rgb systemPaletteColour(int index);

}  // namespace quill::x11
