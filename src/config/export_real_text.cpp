#include "config/export_real_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quill {
namespace {

constexpr int kDecimals = 8;
constexpr int kPrecision = 15;
constexpr int kDigits = 17;  // enough to tell every double apart

// Adds one to a string of decimal digits.
void increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string exponentForm(double magnitude, char separator) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*E", kPrecision - 1, magnitude);
    // Near the top of the range 15 digits can round past the largest double: keep them all.
    if (std::isinf(std::strtod(buffer, nullptr)))
        std::snprintf(buffer, sizeof buffer, "%.*E", kDigits - 1, magnitude);
    std::string text(buffer);
    const std::size_t e = text.find('E');
    std::string mantissa = text.substr(0, e);
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
    for (char& c : mantissa) {
        if (c == '.') c = separator;
    }
    const int exponent = std::atoi(text.c_str() + e + 1);
    return mantissa + "E" + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
}

}  // namespace

std::string FormatExportReal(double value, char decimalSeparator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e15) {
        std::string text = negative ? "-" : "";
        text += exponentForm(magnitude, decimalSeparator);
        return text;
    }

    // d0.d1d2... x 10^exponent, to 17 significant digits.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*e", kDigits - 1, magnitude);
    std::string all;
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p != '.') all += *p;
    }
    const int exponent = magnitude == 0 ? 0 : std::atoi(p + 1);

    // Keep 8 decimals, or fewer when the integer part leaves less of the 15 significant digits.
    const int keep = std::min(kDecimals, kPrecision - std::max(exponent + 1, 0));
    const int last = exponent + keep;  // index in `all` of the last digit kept
    std::string kept;
    if (last >= 0) {
        kept = all.substr(0, static_cast<std::size_t>(std::min(last + 1, kDigits)));
        kept.append(static_cast<std::size_t>(std::max(0, last + 1 - kDigits)), '0');
    }
    if (kept.empty()) kept.push_back('0');
    if (last + 1 < kDigits && last + 1 >= 0 && all[static_cast<std::size_t>(last + 1)] >= '5')
        increment(kept);

    // kept x 10^-keep, written with its separator and padded to 8 decimals.
    const std::size_t fraction = static_cast<std::size_t>(keep);
    const std::size_t whole = kept.size() > fraction ? kept.size() - fraction : 0;
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    std::string text = negative && !zero ? "-" : "";
    text.append(kept, 0, whole);
    if (whole == 0) text += '0';
    text += decimalSeparator;
    text.append(fraction - (kept.size() - whole), '0');
    text.append(kept, whole, std::string::npos);
    text.append(static_cast<std::size_t>(kDecimals - keep), '0');
    return text;
}

}  // namespace quill
