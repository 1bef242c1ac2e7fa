#pragma once

#include <cmath>

namespace quill {

// Nearest integer, ties to even, whatever the floating-point rounding mode is. Stored
// colours and rectangles are rounded this way, so results match across machines.
inline double RoundHalfEven(double x) {
    double r = std::round(x);
    if (std::fabs(x - std::trunc(x)) == 0.5) {
        r = 2.0 * std::round(x / 2.0);
    }
    return r;
}

}  // namespace quill
