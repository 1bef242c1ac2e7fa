#pragma once

// The swatch that shows a colour range: a gradient from the low bound to the colour over the
// left half and from the colour to the high bound over the right half. The GUI paints each
// column's colour over the full height.

#include <vector>

#include "conditions/colour.h"

namespace quill {

// One RGB colour per column of a swatch `width` pixels wide; empty for width <= 0.
std::vector<Rgb> DrawColourRange(int width, TColor low, TColor high, TColor colour, Screen& screen);

}  // namespace quill
