#pragma once

#include <string>

namespace quill {

// A real number of the export text: fixed-point with exactly 8 digits after decimalSeparator,
// rounded half away from zero at 8 decimals or 15 significant digits, whichever comes first
// (0.25 is "0.25000000"). Values of 10^15 and above use the exponent form "1.5E+15".
std::string FormatExportReal(double value, char decimalSeparator);

}  // namespace quill
