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

Rgb ReadSendToPixel(const ConditionContext& AContext, int X, int Y) {
    if (!Readable(X, Y)) return kUnreadablePixel;
    return ReadClientPixel(AContext.windows, AContext.screen, AContext.findSendToWindow(), X, Y);
}

Rgb ReadPixelAtReferenceValue(const ConditionContext& AContext, TColor AReference, int X, int Y) {
    return ReferenceValueColour(AReference, ReadSendToPixel(AContext, X, Y), AContext.screen);
}

void CaptureSquare(const ConditionContext& AContext, int X, int Y, int ARadius, Image& AImage) {
    const int side = 2 * ARadius + 1;
    if (!Readable(X, Y)) {
        AImage.width = AImage.height = side;
        AImage.pixels.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side),
                             kUnreadablePixel);
        return;
    }
    const Point origin = AContext.findSendToWindow().ToScreen(AContext.windows, Point{X - ARadius, Y - ARadius});
    AContext.screen.capture(Rect{origin.x, origin.y, origin.x + side, origin.y + side}, AImage);
}

}  // namespace quill
