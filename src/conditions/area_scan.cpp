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
bool RowHasMatch(const Rgb* pixels, int width, int r, int g, int b, int limit) {
    unsigned matches = 0;
    for (int x = 0; x < width; ++x) {
        const Rgb p = pixels[x];
        const int dr = static_cast<int>(p & 0xFFu) - r;
        const int dg = static_cast<int>((p >> 8) & 0xFFu) - g;
        const int db = static_cast<int>((p >> 16) & 0xFFu) - b;
        matches += static_cast<unsigned>((dr * dr + dg * dg + db * db <= limit) & (p != kUnreadablePixel));
    }
    return matches != 0;
}

}  // namespace

bool FindColourInImage(const Image& image, Rgb wanted, int squaredLimit, Point& found) {
    if (squaredLimit < 0) return false;
    const int r = RedOf(wanted), g = GreenOf(wanted), b = BlueOf(wanted);
    for (int y = 0; y < image.height; ++y) {
        const Rgb* row =
            image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
        if (!RowHasMatch(row, image.width, r, g, b, squaredLimit)) continue;
        for (int x = 0; x < image.width; ++x) {
            if (row[x] != kUnreadablePixel && SquaredDistance(row[x], wanted) <= squaredLimit) {
                found = Point{x, y};
                return true;
            }
        }
    }
    return false;
}

bool ScanAreaForColour(const ConditionContext& context, TColor wanted, int tolerance, const Rect& rect,
                       Point& found, Image& image) {
    // 64 bits: a damaged text may hold edges far apart.
    const std::int64_t width = static_cast<std::int64_t>(rect.right) - rect.left;
    const std::int64_t height = static_cast<std::int64_t>(rect.bottom) - rect.top;
    if (width <= 0 || height <= 0) return false;
    TColor colour = wanted;
    const LuminosityRange range = GetLuminosityRange(colour, tolerance, context.screen);
    const int limit = SquaredDistanceLimit(range.highDistance);

    // Pixels off the screen never match, so only the part of the rectangle on the screen is
    // captured; the scan order and the hit are the same as over the whole rectangle.
    const Point offset = context.findSendToWindow().ToScreen(context.windows, Point{0, 0});
    const std::int64_t left = static_cast<std::int64_t>(rect.left) + offset.x;
    const std::int64_t top = static_cast<std::int64_t>(rect.top) + offset.y;
    const Size screen = context.screen.screenSize();
    constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
    const std::int64_t x0 = std::max<std::int64_t>(left, 0);
    const std::int64_t y0 = std::max<std::int64_t>(top, 0);
    const std::int64_t x1 = std::min({left + width, std::int64_t{screen.width}, left + kIntMax});
    const std::int64_t y1 = std::min({top + height, std::int64_t{screen.height}, top + kIntMax});
    if (x0 >= x1 || y0 >= y1) return false;

    context.screen.capture(
        Rect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)}, image);
    Point hit;
    if (!FindColourInImage(image, colour, limit, hit)) return false;
    found = Point{static_cast<int>(hit.x + x0 - left), static_cast<int>(hit.y + y0 - top)};
    return true;
}

void UpdateMotionExtents(Point found, int& minX, int& maxX, int& minY, int& maxY) {
    if (minX == 0 || found.x < minX) minX = found.x;
    if (maxX == 0 || found.x > maxX) maxX = found.x;
    if (minY == 0 || found.y < minY) minY = found.y;
    if (maxY == 0 || found.y > maxY) maxY = found.y;
}

void MoveCursorToHit(const ConditionContext& context, Point screenPoint) {
    const Point pointer = context.input.cursorPos();
    if (!context.windows.isWindowOrDescendant(context.windows.windowFromPoint(pointer),
                                              context.findSendToWindow().window))
        return;
    if (pointer == screenPoint) return;
    context.input.setCursorPos(screenPoint);
}

}  // namespace quill
