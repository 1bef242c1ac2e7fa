#pragma once

#include <optional>

#include "platform/platform.h"

namespace quill {

// A window and, when the lookup that found it learnt it as well, where its client area starts
// on the screen: a read right after the lookup then needs no second question to the desktop.
struct PlacedWindow {
    PlacedWindow(WindowId bareWindow = kNoWindow,
                 std::optional<Point> knownOrigin = std::nullopt)  // NOLINT: a bare window converts
        : window(bareWindow), origin(knownOrigin) {}

    Point ToScreen(Windows& windows, Point client) const;
    friend bool operator==(const PlacedWindow&, const PlacedWindow&) = default;

    WindowId window;
    std::optional<Point> origin;
};

// The visible screen colour at a client point of a window: 0x00BBGGRR, or kUnreadablePixel
// when the point lies outside the screen.
Rgb ReadClientPixel(Windows& windows, Screen& screen, const PlacedWindow& window, int X, int Y);

}  // namespace quill
