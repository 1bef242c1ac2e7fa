#include "gui/pointing/send_to_target.h"

#include "engine/send_to_lookup.h"

namespace quill::gui {

std::optional<Point> FoundTarget::clientToScreen(Point client) const {
    if (!found()) return std::nullopt;
    return window_.ToScreen(platform_.windows, client);
}

std::optional<Point> FoundTarget::screenToClient(Point screen) const {
    if (!found()) return std::nullopt;
    if (window_.origin) return Point{screen.x - window_.origin->x, screen.y - window_.origin->y};
    return platform_.windows.screenToClient(window_.window, screen);
}

Rgb FoundTarget::readPixel(Point client) const {
    if (!found()) return kUnreadablePixel;
    return ReadClientPixel(platform_.windows, platform_.screen, window_, client.x, client.y);
}

bool FoundTarget::capture(const Rect& client, Image& out) const {
    if (!found()) return false;
    const Point origin = window_.ToScreen(platform_.windows, Point{client.left, client.top});
    platform_.screen.capture(Rect{origin.x, origin.y, origin.x + client.width(), origin.y + client.height()},
                             out);
    return true;
}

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

}  // namespace quill::gui
