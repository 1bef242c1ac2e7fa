#pragma once

// The wording of colour expressions: the expression a pixel list stands for, the check the
// Trigger Pixel(s) dialog makes before evaluating a hand-written one, and the rewrite of the
// words and, or, not into the evaluator's operators.

#include <string>
#include <string_view>
#include <vector>

#include "conditions/trigger_pixel_record.h"

namespace quill {

// "A or B and not C"; a later pixel with neither link gives " ? ", which does not evaluate.
std::string BuildColourExpression(const std::vector<TColorData>& list);

// AND, OR, NOT (any case) become &, |, ! by plain substring replacement, in that order:
// "ANDY" becomes "&Y".
std::string NormaliseColourExpression(std::string_view text);

// True when every token (a run of characters other than space and round brackets) is one
// letter or one of the words and, or, not in any case.
bool CheckExpressionTokens(std::string_view text);

// The identifier letter of the pixel at a list position: 0 is 'A'.
inline char PixelLetter(std::size_t index) {
    return static_cast<char>('A' + index);
}

}  // namespace quill
