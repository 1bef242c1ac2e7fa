#include "common/float_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace quill {

std::string FloatToText(double value, char decimalSeparator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";

    // 15 significant digits: d.dddddddddddddde[+-]x
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    std::size_t ePos = sci.find('e');
    int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());
    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent >= 15 || exponent < -5) {
        out += digits[0];
        if (digits.size() > 1) {
            out += decimalSeparator;
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exponent);
        return out;
    }
    if (exponent < 0) {
        out += '0';
        out += decimalSeparator;
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
        return out;
    }
    auto intDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= intDigits) {
        out += digits;
        out.append(intDigits - digits.size(), '0');
    } else {
        out += digits.substr(0, intDigits);
        out += decimalSeparator;
        out += digits.substr(intDigits);
    }
    return out;
}

std::optional<double> TryStrToFloat(std::string_view input, char decimalSeparator) {
    while (!input.empty() && input.front() == ' ') input.remove_prefix(1);
    while (!input.empty() && input.back() == ' ') input.remove_suffix(1);

    // Check the shape by hand: from_chars alone would also take "inf", "nan" and hex floats.
    std::string text;
    std::size_t i = 0;
    if (i < input.size() && (input[i] == '+' || input[i] == '-')) {
        if (input[i] == '-') text += '-';
        ++i;
    }
    int mantissaDigits = 0;
    bool seenSeparator = false;
    for (; i < input.size(); ++i) {
        char c = input[i];
        if (c >= '0' && c <= '9') {
            text += c;
            ++mantissaDigits;
        } else if (c == decimalSeparator && !seenSeparator) {
            text += '.';
            seenSeparator = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (i < input.size() && (input[i] == 'e' || input[i] == 'E')) {
        text += 'e';
        ++i;
        if (i < input.size() && (input[i] == '+' || input[i] == '-')) text += input[i++];
        int exponentDigits = 0;
        for (; i < input.size() && input[i] >= '0' && input[i] <= '9'; ++i) {
            text += input[i];
            ++exponentDigits;
        }
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != input.size()) return std::nullopt;

    double value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is not a number we can hold. Tell them apart by
        // the decimal magnitude of the text.
        std::size_t start = text.front() == '-' ? 1 : 0;
        std::size_t ePos = text.find('e');
        std::string_view mantissa(text.data() + start,
                                  (ePos == std::string::npos ? text.size() : ePos) - start);
        long exponent = ePos == std::string::npos ? 0 : std::strtol(text.c_str() + ePos + 1, nullptr, 10);
        exponent = std::clamp(exponent, -100000L, 100000L);
        std::size_t point = mantissa.find('.');
        std::size_t firstNonZero = mantissa.find_first_not_of("0.");
        if (point == std::string_view::npos) point = mantissa.size();
        if (firstNonZero == std::string_view::npos) return start ? -0.0 : 0.0;
        long magnitude = firstNonZero < point ? static_cast<long>(point - firstNonZero) - 1
                                              : -static_cast<long>(firstNonZero - point);
        if (magnitude + exponent > 0) return std::nullopt;
        return start ? -0.0 : 0.0;
    }
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace quill
