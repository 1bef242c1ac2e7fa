#pragma once

// Hue, saturation and value, used to compare a screen pixel at the brightness of the colour
// the user recorded.

#include "conditions/colour.h"

namespace quill {

// H in degrees 0 <= H < 360, or NaN for greys; S in 0..1; V in 0..255.
struct HSV {
    double H = 0.0;
    double S = 0.0;
    double V = 0.0;
};

HSV RGBtoHSV(double r, double g, double b);

// Throws QuillError "HSVtoRGB: S = 0 and H has a value" for S = 0 with a defined hue. A hue
// outside 0..360 leaves the outputs as they were.
void HSVtoRGB(double h, double s, double v, double& r, double& g, double& b);

// The screen pixel's hue and saturation at the brightness of the reference colour.
Rgb ReferenceValueColour(TColor reference, Rgb screenPixel, Screen& screen);

// Same, with the reference's value already taken (one per radius search).
Rgb ColourAtValue(double referenceValue, Rgb screenPixel, Screen& screen);

}  // namespace quill
