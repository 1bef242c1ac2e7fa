#include "common/client_pixel.h"

namespace quill {

Point PlacedWindow::ToScreen(Windows& windows, Point client) const {
    if (!origin) return windows.clientToScreen(window, client);
    return Point{origin->x + client.x, origin->y + client.y};
}

Rgb ReadClientPixel(Windows& windows, Screen& screen, const PlacedWindow& window, int X, int Y) {
    return screen.pixel(window.ToScreen(windows, Point{X, Y}));
}

}  // namespace quill
