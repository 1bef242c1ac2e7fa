#pragma once

// Placing forms on the screen, as pure arithmetic over rectangles (screen coordinates).

#include <optional>

#include "platform/geometry.h"

namespace quill {

// form moved so that it is centred over control's screen rectangle, or over the work area
// when there is no control. Offsets use integer division.
Rect CentreForm(const Rect& form, const std::optional<Rect>& control, const Rect& workArea);

// form moved back inside the work area: first off the right and bottom, then off the left and
// top, so a form larger than the work area ends up 1 pixel inside its left/top edge.
Rect KeepFormOnWorkArea(const Rect& form, const Rect& workArea);

}  // namespace quill
