#include "platform/wayland/composite_screen.h"

#include <algorithm>

namespace quill {

bool CompositeScreen::touchesNative(const Rect& screen) {
    const auto rects = windows_.visibleContent();
    return std::any_of(rects.begin(), rects.end(), [&](const Rect& r) {
        return std::max(r.left, screen.left) < std::min(r.right, screen.right) &&
               std::max(r.top, screen.top) < std::min(r.bottom, screen.bottom);
    });
}

Rgb CompositeScreen::pixel(Point screen) {
    return touchesNative({screen.x, screen.y, screen.x + 1, screen.y + 1}) ? native_.pixel(screen)
                                                                           : x11_.pixel(screen);
}

void CompositeScreen::capture(const Rect& screen, Image& out) {
    if (touchesNative(screen))
        native_.capture(screen, out);
    else
        x11_.capture(screen, out);
}

}  // namespace quill
