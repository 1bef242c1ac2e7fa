#pragma once

#include "platform/platform.h"

namespace quill {

// The visible screen colour at a client point of a window: 0x00BBGGRR, or kUnreadablePixel
// when the point lies outside the screen.
Rgb ReadClientPixel(Windows& AWindows, Screen& AScreen, WindowId AWindow, int X, int Y);

}  // namespace quill
