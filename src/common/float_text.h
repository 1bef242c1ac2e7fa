#pragma once

// Real numbers as text, the way the stored formats and grids show them: at most 15 significant
// digits, fixed notation unless the number is very large or very small ("1E20", "1.5E-7").
// Independent of the process locale; the caller names the decimal separator.

#include <optional>
#include <string>
#include <string_view>

namespace quill {

std::string FloatToText(double value, char decimalSeparator = '.');

// Optional surrounding spaces, optional sign, digits with at most one separator, optional
// exponent. nullopt for anything else, and for a value outside the range of a double.
std::optional<double> TryStrToFloat(std::string_view text, char decimalSeparator = '.');

}  // namespace quill
