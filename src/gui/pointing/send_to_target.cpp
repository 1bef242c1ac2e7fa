#include "gui/pointing/send_to_target.h"

#include "engine/send_to_lookup.h"

namespace quill::gui {

SendToTarget::SendToTarget(Platform platform, std::string sendToText, int instanceNo)
    : platform_(platform), sendToText_(std::move(sendToText)), instanceNo_(instanceNo) {}

PlacedWindow SendToTarget::find() const {
    return FindPlacedSendToWindow(platform_.windows, sendToText_, instanceNo_);
}

bool SendToTarget::altHeld() const {
    return platform_.input.isKeyDown(kVkMenu);
}

Point SendToTarget::cursorPos() const {
    return platform_.input.cursorPos();
}

std::optional<Point> SendToTarget::pointerInClient() const {
    return screenToClient(platform_.input.cursorPos());
}

std::optional<Point> SendToTarget::clientToScreen(Point client) const {
    const PlacedWindow window = find();
    if (window.window == kNoWindow) return std::nullopt;
    return window.ToScreen(platform_.windows, client);
}

std::optional<Point> SendToTarget::screenToClient(Point screen) const {
    const PlacedWindow window = find();
    if (window.window == kNoWindow) return std::nullopt;
    if (window.origin) return Point{screen.x - window.origin->x, screen.y - window.origin->y};
    return platform_.windows.screenToClient(window.window, screen);
}

Rgb SendToTarget::readPixel(Point client) const {
    const PlacedWindow window = find();
    if (window.window == kNoWindow) return kUnreadablePixel;
    return ReadClientPixel(platform_.windows, platform_.screen, window, client.x, client.y);
}

bool SendToTarget::capture(const Rect& client, Image& out) const {
    const PlacedWindow window = find();
    if (window.window == kNoWindow) return false;
    const Point origin = window.ToScreen(platform_.windows, Point{client.left, client.top});
    platform_.screen.capture(Rect{origin.x, origin.y, origin.x + client.width(), origin.y + client.height()},
                             out);
    return true;
}

}  // namespace quill::gui
