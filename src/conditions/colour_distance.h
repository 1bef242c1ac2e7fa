#pragma once

// How far apart two colours are, as a percentage of the distance from black to white.

#include "conditions/colour.h"

namespace quill {

constexpr int kMaxSquaredDistance = 3 * 255 * 255;

// The percentage for a squared channel distance (0..kMaxSquaredDistance).
double DistancePercentOfSquared(int squared);

inline int SquaredDistance(Rgb a, Rgb b) {
    const int dr = RedOf(a) - RedOf(b);
    const int dg = GreenOf(a) - GreenOf(b);
    const int db = BlueOf(a) - BlueOf(b);
    return dr * dr + dg * dg + db * db;
}

inline double ColourDistancePercent(Rgb a, Rgb b) {
    return DistancePercentOfSquared(SquaredDistance(a, b));
}

// The largest squared distance whose percentage is at most `maxPercent`, -1 when none is.
// The percentage grows with the squared distance, so comparing squares against this limit
// accepts exactly the colours ColourDistancePercent accepts, without a square root per pixel.
int SquaredDistanceLimit(double maxPercent);

}  // namespace quill
