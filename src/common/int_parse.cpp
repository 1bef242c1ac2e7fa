#include "common/int_parse.h"

namespace quill {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view AText) {
    std::size_t i = 0;
    while (i < AText.size() && AText[i] == ' ') ++i;
    bool negative = false;
    if (i < AText.size() && (AText[i] == '+' || AText[i] == '-')) {
        negative = AText[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < AText.size() && AText[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < AText.size() && AText[i] == '0' && (AText[i + 1] == 'x' || AText[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i == AText.size()) return std::nullopt;

    // Accumulate in 64 bits and stop as soon as the value leaves the 32-bit range.
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t value = 0;
    for (; i < AText.size(); ++i) {
        int digit = hex ? hexDigit(AText[i]) : (AText[i] >= '0' && AText[i] <= '9' ? AText[i] - '0' : -1);
        if (digit < 0) return std::nullopt;
        value = value * (hex ? 16u : 10u) + static_cast<std::uint64_t>(digit);
        if (value > limit) return std::nullopt;
    }
    // Hexadecimal wraps into the signed range, as the bit pattern it writes.
    auto bits = static_cast<std::uint32_t>(value);
    if (negative) bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

std::int32_t StrToIntDefault(std::string_view AText, std::int32_t ADefault) {
    return TryStrToInt(AText).value_or(ADefault);
}

}  // namespace quill
