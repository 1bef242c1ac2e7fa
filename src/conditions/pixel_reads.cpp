#include "conditions/pixel_reads.h"

#include "common/client_pixel.h"
#include "conditions/hsv.h"

namespace quill {
namespace {

bool Readable(int X, int Y) {
    return X >= -kMaxReadableCoordinate && X <= kMaxReadableCoordinate && Y >= -kMaxReadableCoordinate &&
           Y <= kMaxReadableCoordinate;
}

}  // namespace

Rgb ReadSendToPixel(const ConditionContext& context, int X, int Y) {
    if (!Readable(X, Y)) return kUnreadablePixel;
    return ReadClientPixel(context.windows, context.screen, context.findSendToWindow(), X, Y);
}

Rgb ReadPixelAtReferenceValue(const ConditionContext& context, TColor reference, int X, int Y) {
    return ReferenceValueColour(reference, ReadSendToPixel(context, X, Y), context.screen);
}

void CaptureSquare(const ConditionContext& context, int X, int Y, int radius, Image& image) {
    const int side = 2 * radius + 1;
    if (!Readable(X, Y)) {
        image.width = image.height = side;
        image.pixels.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side),
                            kUnreadablePixel);
        return;
    }
    const Point origin = context.findSendToWindow().ToScreen(context.windows, Point{X - radius, Y - radius});
    context.screen.capture(Rect{origin.x, origin.y, origin.x + side, origin.y + side}, image);
}

}  // namespace quill
