#include "conditions/area_scan_data.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "common/float_text.h"
#include "common/int_parse.h"
#include "common/quill_error.h"
#include "common/text_fields.h"
#include "conditions/rounding.h"

namespace quill {
namespace {

constexpr char kSeparator = ';';

std::string FormatPercent(int pixels, int clientExtent, char decimalSeparator) {
    double percent = clientExtent > 0 ? static_cast<double>(pixels) / clientExtent * 100.0 : 0.0;
    // At most 15 significant digits, as the text has always been written.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, percent, std::chars_format::scientific, 14);
    std::from_chars(buf, res.ptr, percent);
    res = std::to_chars(buf, buf + sizeof buf, percent, std::chars_format::fixed, 8);
    std::string text(buf, res.ptr);
    for (char& c : text) {
        if (c == '.') c = decimalSeparator;
    }
    return text;
}

[[noreturn]] void ThrowBadField(int index, std::string_view field) {
    throw QuillError("Invalid area scan data: field " + std::to_string(index) + " \"" + std::string(field) +
                     "\" is not a number.");
}

int IntegerField(std::string_view text, int index) {
    const std::string field = ExtractField(index, text, kSeparator);
    const auto value = TryStrToInt(field);
    if (!value) ThrowBadField(index, field);
    return *value;
}

// Pixels = round(extent / 100 x percent), ties to even.
int PixelField(std::string_view text, int index, int clientExtent) {
    const std::string field = ExtractField(index, text, kSeparator);
    std::optional<double> percent = TryStrToFloat(field, '.');
    if (!percent) percent = TryStrToFloat(field, ',');
    if (!percent) ThrowBadField(index, field);
    const double pixels = RoundHalfEven(static_cast<double>(clientExtent) / 100.0 * *percent);
    if (!(pixels >= INT32_MIN && pixels <= INT32_MAX)) ThrowBadField(index, field);
    return static_cast<int>(pixels);
}

}  // namespace

std::string EncodeAreaScanData(const AreaScanSettings& settings, Size client, char decimalSeparator) {
    const Rect& r = settings.areaScanRect;
    std::string text = FormatPercent(r.left, client.width, decimalSeparator);
    text += kSeparator + FormatPercent(r.top, client.height, decimalSeparator);
    text += kSeparator + FormatPercent(r.right, client.width, decimalSeparator);
    text += kSeparator + FormatPercent(r.bottom, client.height, decimalSeparator);
    const std::int32_t integers[11] = {
        settings.areaScanFrame,      static_cast<std::int32_t>(settings.areaScanColor),
        settings.areaScanTolerance,  settings.areaScanNFF,
        settings.areaScanTrack,      settings.areaScanOfsX,
        settings.areaScanOfsY,       settings.areaScanUseX,
        settings.areaScanXThreshold, settings.areaScanUseY,
        settings.areaScanYThreshold};
    for (std::int32_t value : integers) {
        text += kSeparator;
        text += std::to_string(value);
    }
    return text;
}

AreaScanSettings DecodeAreaScanData(std::string_view text, Size client) {
    AreaScanSettings s;
    if (text.empty()) return s;
    s.areaScanRect.left = PixelField(text, 0, client.width);
    s.areaScanRect.top = PixelField(text, 1, client.height);
    s.areaScanRect.right = PixelField(text, 2, client.width);
    s.areaScanRect.bottom = PixelField(text, 3, client.height);
    s.areaScanFrame = IntegerField(text, 4);
    s.areaScanColor = static_cast<TColor>(IntegerField(text, 5));
    s.areaScanTolerance = IntegerField(text, 6);
    s.areaScanNFF = IntegerField(text, 7);
    s.areaScanTrack = IntegerField(text, 8);
    s.areaScanOfsX = IntegerField(text, 9);
    s.areaScanOfsY = IntegerField(text, 10);
    s.areaScanUseX = IntegerField(text, 11);
    s.areaScanXThreshold = IntegerField(text, 12);
    s.areaScanUseY = IntegerField(text, 13);
    s.areaScanYThreshold = IntegerField(text, 14);
    return s;
}

}  // namespace quill
