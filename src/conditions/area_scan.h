#pragma once

// The area scan's pieces, shared by the engine's condition and the Area Scan dialog's live
// display: finding a colour in a rectangle of the Send To window, following a moving hit, and
// pulling the pointer along.

#include "conditions/colour.h"
#include "conditions/condition_context.h"

namespace quill {

// The first pixel of the image, rows top to bottom and columns left to right, whose squared
// distance to `colour` (RGB) is at most `squaredLimit`. Pixels off the screen never match.
bool FindColourInImage(const Image& image, Rgb colour, int squaredLimit, Point& hit);

// Captures the rectangle (client coordinates of the Send To window) in one read into image,
// which callers keep to avoid allocating, and looks for the colour within the tolerance. On a
// hit, hit is the position relative to the rectangle's top-left; otherwise it is unchanged.
bool ScanAreaForColour(const ConditionContext& context, TColor colour, int tolerance, const Rect& rect,
                       Point& hit, Image& image);

// Widens the motion extents by a hit; 0 means "not set", so a hit in column or row 0 leaves
// that minimum unset.
void UpdateMotionExtents(Point hit, int& minX, int& maxX, int& minY, int& maxY);

// Moves the pointer to a screen point, but only while it is over the Send To window itself:
// the pointer is never pulled into the target from elsewhere.
void MoveCursorToHit(const ConditionContext& context, Point screenPoint);

}  // namespace quill
