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
    if (!touchesNative({screen.x, screen.y, screen.x + 1, screen.y + 1})) return x11_.pixel(screen);
    std::lock_guard lock(nativeMutex_);
    return native_.pixel(screen);
}

void CompositeScreen::capture(const Rect& screen, Image& out) {
    if (!touchesNative(screen)) return x11_.capture(screen, out);
    std::lock_guard lock(nativeMutex_);
    native_.capture(screen, out);
}

}  // namespace quill
