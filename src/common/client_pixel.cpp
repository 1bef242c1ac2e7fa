#include "common/client_pixel.h"

namespace quill {

Rgb ReadClientPixel(Windows& AWindows, Screen& AScreen, WindowId AWindow, int X, int Y) {
    return AScreen.pixel(AWindows.clientToScreen(AWindow, Point{X, Y}));
}

}  // namespace quill
