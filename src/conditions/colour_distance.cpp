#include "conditions/colour_distance.h"

#include <cmath>

namespace quill {

double DistancePercentOfSquared(int squared) {
    // The sum of squares is formed in single precision (exact for these integers).
    const float sum = static_cast<float>(squared);
    static const double kBlackToWhite = std::sqrt(3.0 * 255.0 * 255.0);
    return std::sqrt(static_cast<double>(sum)) / kBlackToWhite * 100.0;
}

int SquaredDistanceLimit(double maxPercent) {
    if (!(DistancePercentOfSquared(0) <= maxPercent)) return -1;
    int lo = 0, hi = kMaxSquaredDistance;  // invariant: lo qualifies
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (DistancePercentOfSquared(mid) <= maxPercent) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return lo;
}

}  // namespace quill
