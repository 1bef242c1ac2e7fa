#pragma once

// The 80-bit extended real of the component stream: a 64-bit significand with an explicit
// leading bit, then a 15-bit exponent (bias 16383) with the sign in its top bit, little-endian.

#include <array>
#include <cstdint>
#include <optional>

namespace quill {

using ExtendedBytes = std::array<std::uint8_t, 10>;

// Exact: every double, infinities and NaNs included, has an extended form.
ExtendedBytes DoubleToExtended(double value);

// Rounds to nearest, ties to even (tiny values become subnormal or zero). nullopt for a
// finite value beyond the range of a double.
std::optional<double> ExtendedToDouble(const ExtendedBytes& bytes);

}  // namespace quill
