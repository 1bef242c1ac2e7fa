#include "common/client_pixel.h"

namespace quill {

Point PlacedWindow::ToScreen(Windows& AWindows, Point AClient) const {
    if (!origin) return AWindows.clientToScreen(window, AClient);
    return Point{origin->x + AClient.x, origin->y + AClient.y};
}

Rgb ReadClientPixel(Windows& AWindows, Screen& AScreen, const PlacedWindow& AWindow, int X, int Y) {
    return AScreen.pixel(AWindow.ToScreen(AWindows, Point{X, Y}));
}

}  // namespace quill
