#include "conditions/area_scan.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "conditions/colour_distance.h"
#include "conditions/luminosity_range.h"

namespace quill {
namespace {

// Whether any pixel of the row matches; written without an early exit and with an integer
// count so that the compiler vectorises it. The caller then finds the first match of a
// matching row.
bool RowHasMatch(const Rgb* ARow, int AWidth, int r, int g, int b, int ALimit) {
    unsigned matches = 0;
    for (int x = 0; x < AWidth; ++x) {
        const Rgb p = ARow[x];
        const int dr = static_cast<int>(p & 0xFFu) - r;
        const int dg = static_cast<int>((p >> 8) & 0xFFu) - g;
        const int db = static_cast<int>((p >> 16) & 0xFFu) - b;
        matches += static_cast<unsigned>((dr * dr + dg * dg + db * db <= ALimit) & (p != kUnreadablePixel));
    }
    return matches != 0;
}

}  // namespace

bool FindColourInImage(const Image& AImage, Rgb AColour, int ASquaredLimit, Point& AHit) {
    if (ASquaredLimit < 0) return false;
    const int r = RedOf(AColour), g = GreenOf(AColour), b = BlueOf(AColour);
    for (int y = 0; y < AImage.height; ++y) {
        const Rgb* row =
            AImage.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(AImage.width);
        if (!RowHasMatch(row, AImage.width, r, g, b, ASquaredLimit)) continue;
        for (int x = 0; x < AImage.width; ++x) {
            if (row[x] != kUnreadablePixel && SquaredDistance(row[x], AColour) <= ASquaredLimit) {
                AHit = Point{x, y};
                return true;
            }
        }
    }
    return false;
}

bool ScanAreaForColour(const ConditionContext& AContext, TColor AColour, int ATolerance, const Rect& ARect,
                       Point& AHit, Image& AImage) {
    // 64 bits: a damaged text may hold edges far apart.
    const std::int64_t width = static_cast<std::int64_t>(ARect.right) - ARect.left;
    const std::int64_t height = static_cast<std::int64_t>(ARect.bottom) - ARect.top;
    if (width <= 0 || height <= 0) return false;
    TColor colour = AColour;
    const LuminosityRange range = GetLuminosityRange(colour, ATolerance, AContext.screen);
    const int limit = SquaredDistanceLimit(range.highDistance);

    // Pixels off the screen never match, so only the part of the rectangle on the screen is
    // captured; the scan order and the hit are the same as over the whole rectangle.
    const Point offset = AContext.findSendToWindow().ToScreen(AContext.windows, Point{0, 0});
    const std::int64_t left = static_cast<std::int64_t>(ARect.left) + offset.x;
    const std::int64_t top = static_cast<std::int64_t>(ARect.top) + offset.y;
    const Size screen = AContext.screen.screenSize();
    constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
    const std::int64_t x0 = std::max<std::int64_t>(left, 0);
    const std::int64_t y0 = std::max<std::int64_t>(top, 0);
    const std::int64_t x1 = std::min({left + width, std::int64_t{screen.width}, left + kIntMax});
    const std::int64_t y1 = std::min({top + height, std::int64_t{screen.height}, top + kIntMax});
    if (x0 >= x1 || y0 >= y1) return false;

    AContext.screen.capture(
        Rect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)}, AImage);
    Point hit;
    if (!FindColourInImage(AImage, colour, limit, hit)) return false;
    AHit = Point{static_cast<int>(hit.x + x0 - left), static_cast<int>(hit.y + y0 - top)};
    return true;
}

void UpdateMotionExtents(Point AHit, int& AMinX, int& AMaxX, int& AMinY, int& AMaxY) {
    if (AMinX == 0 || AHit.x < AMinX) AMinX = AHit.x;
    if (AMaxX == 0 || AHit.x > AMaxX) AMaxX = AHit.x;
    if (AMinY == 0 || AHit.y < AMinY) AMinY = AHit.y;
    if (AMaxY == 0 || AHit.y > AMaxY) AMaxY = AHit.y;
}

void MoveCursorToHit(const ConditionContext& AContext, Point AScreenPoint) {
    const Point pointer = AContext.input.cursorPos();
    if (AContext.windows.windowFromPoint(pointer) != AContext.findSendToWindow().window) return;
    if (pointer == AScreenPoint) return;
    AContext.input.setCursorPos(AScreenPoint);
}

}  // namespace quill
