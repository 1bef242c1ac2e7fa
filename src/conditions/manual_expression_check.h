#pragma once

// The check the Trigger Pixel(s) dialog makes of a hand-written expression before it accepts
// it: not blank, only letters and the words and, or, not, and an expression the evaluator
// parses whose letters all name pixels of the list.

#include <cstddef>
#include <string>
#include <string_view>

namespace quill {

// The warning for the user, or empty when the expression is acceptable for pixelCount pixels.
std::string CheckManualExpression(std::string_view text, std::size_t pixelCount);

}  // namespace quill
