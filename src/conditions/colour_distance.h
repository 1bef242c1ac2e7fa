#pragma once

// How far apart two colours are, as a percentage of the distance from black to white.

#include "conditions/colour.h"

namespace quill {

constexpr int kMaxSquaredDistance = 3 * 255 * 255;

// The percentage for a squared channel distance (0..kMaxSquaredDistance).
double DistancePercentOfSquared(int squared);

inline int SquaredDistance(Rgb first, Rgb second) {
    const int dr = RedOf(first) - RedOf(second);
    const int dg = GreenOf(first) - GreenOf(second);
    const int db = BlueOf(first) - BlueOf(second);
    return dr * dr + dg * dg + db * db;
}

inline double ColourDistancePercent(Rgb first, Rgb second) {
    return DistancePercentOfSquared(SquaredDistance(first, second));
}

// The largest squared distance whose percentage is at most `maxPercent`, -1 when none is.
// The percentage grows with the squared distance, so comparing squares against this limit
// accepts exactly the colours ColourDistancePercent accepts, without a square root per pixel.
int SquaredDistanceLimit(double maxPercent);

}  // namespace quill
