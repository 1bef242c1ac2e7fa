#pragma once

#include <optional>

#include "platform/platform.h"

namespace quill {

// A window and, when the lookup that found it learnt it as well, where its client area starts
// on the screen: a read right after the lookup then needs no second question to the desktop.
struct PlacedWindow {
    PlacedWindow(WindowId AWindow = kNoWindow, std::optional<Point> AOrigin = std::nullopt)  // NOLINT: a bare window converts
        : window(AWindow), origin(AOrigin) {}

    Point ToScreen(Windows& AWindows, Point AClient) const;

    WindowId window;
    std::optional<Point> origin;
};

// The visible screen colour at a client point of a window: 0x00BBGGRR, or kUnreadablePixel
// when the point lies outside the screen.
Rgb ReadClientPixel(Windows& AWindows, Screen& AScreen, const PlacedWindow& AWindow, int X, int Y);

}  // namespace quill
