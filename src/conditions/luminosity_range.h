#pragma once

// The area scan's tolerance: the colour made darker and lighter on the colour dialog's HLS
// scale (0..240), and how far those variants lie from it.

#include "conditions/colour.h"

namespace quill {

constexpr double HLSMAX = 240.0;

struct HLS {
    double H = 0.0;
    double L = 0.0;
    double S = 0.0;
};

HLS RGBtoHLS(Rgb colour);
Rgb HLStoRGB(const HLS& hls);

struct LuminosityRange {
    Rgb low = 0;  // the nearer variant after the swap
    Rgb high = 0;
    double lowDistance = 0.0;
    double highDistance = 0.0;  // the larger distance: the scan's threshold
};

// `colour` is replaced by its RGB value.
LuminosityRange GetLuminosityRange(TColor& colour, int tolerance, Screen& screen);

}  // namespace quill
