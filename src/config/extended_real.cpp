#include "config/extended_real.h"

#include <bit>

namespace quill {
namespace {

constexpr int kExtendedBias = 16383;
constexpr int kDoubleBias = 1023;
constexpr std::uint64_t kTopBit = 1ull << 63;
constexpr std::uint64_t kFractionMask = (1ull << 52) - 1;

ExtendedBytes pack(bool negative, int biasedExponent, std::uint64_t significand) {
    ExtendedBytes out{};
    for (int i = 0; i < 8; ++i)
        out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(significand >> (8 * i));
    const auto se = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biasedExponent);
    out[8] = static_cast<std::uint8_t>(se);
    out[9] = static_cast<std::uint8_t>(se >> 8);
    return out;
}

double makeDouble(bool negative, std::uint64_t exponentAndFraction) {
    return std::bit_cast<double>((negative ? kTopBit : 0) | exponentAndFraction);
}

// Drops the low `shift` bits (1..63) of `value`, rounding to nearest, ties to even.
std::uint64_t shiftRoundEven(std::uint64_t value, int shift) {
    const std::uint64_t kept = value >> shift;
    const std::uint64_t rest = value & ((1ull << shift) - 1);
    const std::uint64_t half = 1ull << (shift - 1);
    return kept + ((rest > half || (rest == half && (kept & 1))) ? 1 : 0);
}

}  // namespace

ExtendedBytes DoubleToExtended(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits & kTopBit) != 0;
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & kFractionMask;

    if (exponent == 0x7FF) return pack(negative, 0x7FFF, kTopBit | (fraction << 11));
    if (exponent == 0) {
        if (fraction == 0) return pack(negative, 0, 0);
        // A subnormal double is a normal extended: shift its leading one up to bit 63.
        const int lead = std::countl_zero(fraction);
        return pack(negative, -1011 - lead + kExtendedBias, fraction << lead);
    }
    return pack(negative, exponent - kDoubleBias + kExtendedBias, kTopBit | (fraction << 11));
}

std::optional<double> ExtendedToDouble(const ExtendedBytes& bytes) {
    std::uint64_t significand = 0;
    for (int i = 7; i >= 0; --i) significand = (significand << 8) | bytes[static_cast<std::size_t>(i)];
    const int se = bytes[8] | (bytes[9] << 8);
    const bool negative = (se & 0x8000) != 0;
    const int biased = se & 0x7FFF;

    if (biased == 0x7FFF) {
        const std::uint64_t payload = (significand << 1) >> 12;
        if ((significand << 1) == 0) return makeDouble(negative, 0x7FFull << 52);
        return makeDouble(negative, (0x7FFull << 52) | (1ull << 51) | payload);
    }
    if (significand == 0) return makeDouble(negative, 0);

    // value = significand * 2^(e - 63), normalised so that bit 63 is set.
    int e = (biased == 0 ? 1 : biased) - kExtendedBias;
    const int lead = std::countl_zero(significand);
    significand <<= lead;
    e -= lead;

    if (e > kDoubleBias) return std::nullopt;
    if (e >= 1 - kDoubleBias) {
        std::uint64_t mantissa = shiftRoundEven(significand, 11);
        if (mantissa == (1ull << 53)) {
            mantissa >>= 1;
            ++e;
            if (e > kDoubleBias) return std::nullopt;
        }
        return makeDouble(negative,
                          (static_cast<std::uint64_t>(e + kDoubleBias) << 52) | (mantissa & kFractionMask));
    }
    // Subnormal result; rounding may carry into the smallest normal, which the bit layout absorbs.
    const int shift = -e - 1011;
    if (shift > 64) return makeDouble(negative, 0);
    if (shift == 64) return makeDouble(negative, significand > kTopBit ? 1 : 0);
    return makeDouble(negative, shiftRoundEven(significand, shift));
}

}  // namespace quill
