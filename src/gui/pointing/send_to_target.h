#pragma once

// The Send To window as the pointing dialogs (trigger pixels, the trigger tester, the button
// wizard, Area Scan, the mouse position) use it: looked up anew at every use, since the target
// may have been closed and opened again; the pointer and the held keys; pixel reads and
// captures of its client area.

#include <optional>
#include <string>

#include "common/client_pixel.h"
#include "platform/platform.h"

namespace quill::gui {

constexpr int kVkControl = 0x11;
constexpr int kVkMenu = 0x12;
constexpr int kVkShift = 0x10;

// The window as one lookup found it: the steps of a timer tick convert, read and capture
// through it instead of looking the window up for each.
class FoundTarget {
public:
    FoundTarget(Platform& platform, PlacedWindow window) : platform_(platform), window_(window) {}

    bool found() const { return window_.window != kNoWindow; }
    const PlacedWindow& window() const { return window_; }
    std::optional<Point> clientToScreen(Point client) const;
    std::optional<Point> screenToClient(Point screen) const;
    // The visible colour at a client point; kUnreadablePixel without the window.
    Rgb readPixel(Point client) const;
    // What is visible in a rectangle of the client area, in one read; false without the window.
    bool capture(const Rect& client, Image& out) const;

private:
    Platform& platform_;
    PlacedWindow window_;
};

class SendToTarget {
public:
    SendToTarget(Platform platform, std::string sendToText, int instanceNo);

    // The window now; no window when it cannot be found.
    PlacedWindow find() const;
    FoundTarget locate() const { return FoundTarget(platform_, find()); }
    bool altHeld() const;
    Point cursorPos() const;
    // The pointer in client coordinates of the window; none without the window.
    std::optional<Point> pointerInClient() const;
    std::optional<Point> clientToScreen(Point client) const { return locate().clientToScreen(client); }
    std::optional<Point> screenToClient(Point screen) const { return locate().screenToClient(screen); }
    Rgb readPixel(Point client) const { return locate().readPixel(client); }
    bool capture(const Rect& client, Image& out) const { return locate().capture(client, out); }

    Platform& platform() { return platform_; }
    const std::string& sendToText() const { return sendToText_; }
    int instanceNo() const { return instanceNo_; }

private:
    mutable Platform platform_;
    std::string sendToText_;
    int instanceNo_;
};

}  // namespace quill::gui
