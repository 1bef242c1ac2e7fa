#pragma once

// Screen reads at client points of the Send To window. A single point is read alone; a square
// around a point is captured in one read and gives the same colours point by point.

#include "conditions/colour.h"
#include "conditions/condition_context.h"

namespace quill {

// Client coordinates this far from 0 lie on no screen; they read as kUnreadablePixel without
// asking the platform, so arithmetic on them cannot overflow.
constexpr int kMaxReadableCoordinate = 1 << 30;

Rgb ReadSendToPixel(const ConditionContext& context, int X, int Y);

// The pixel's hue and saturation at the brightness of the reference colour.
Rgb ReadPixelAtReferenceValue(const ConditionContext& context, TColor reference, int X, int Y);

// Captures the square of side 2R + 1 centred on (X, Y) into image (reused between calls).
void CaptureSquare(const ConditionContext& context, int X, int Y, int radius, Image& image);

}  // namespace quill
