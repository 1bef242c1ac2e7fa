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

std::string FormatPercent(int APixels, int AClientExtent, char ADecimalSeparator) {
    double percent = AClientExtent > 0 ? static_cast<double>(APixels) / AClientExtent * 100.0 : 0.0;
    // At most 15 significant digits, as the text has always been written.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, percent, std::chars_format::scientific, 14);
    std::from_chars(buf, res.ptr, percent);
    res = std::to_chars(buf, buf + sizeof buf, percent, std::chars_format::fixed, 8);
    std::string text(buf, res.ptr);
    for (char& c : text) {
        if (c == '.') c = ADecimalSeparator;
    }
    return text;
}

[[noreturn]] void ThrowBadField(int AIndex, std::string_view AField) {
    throw QuillError("Invalid area scan data: field " + std::to_string(AIndex) + " \"" + std::string(AField) +
                     "\" is not a number.");
}

int IntegerField(std::string_view AText, int AIndex) {
    const std::string field = ExtractField(AIndex, AText, kSeparator);
    const auto value = TryStrToInt(field);
    if (!value) ThrowBadField(AIndex, field);
    return *value;
}

// Pixels = round(extent / 100 x percent), ties to even.
int PixelField(std::string_view AText, int AIndex, int AClientExtent) {
    const std::string field = ExtractField(AIndex, AText, kSeparator);
    std::optional<double> percent = TryStrToFloat(field, '.');
    if (!percent) percent = TryStrToFloat(field, ',');
    if (!percent) ThrowBadField(AIndex, field);
    const double pixels = RoundHalfEven(static_cast<double>(AClientExtent) / 100.0 * *percent);
    if (!(pixels >= INT32_MIN && pixels <= INT32_MAX)) ThrowBadField(AIndex, field);
    return static_cast<int>(pixels);
}

}  // namespace

std::string EncodeAreaScanData(const AreaScanSettings& ASettings, Size AClient, char ADecimalSeparator) {
    const Rect& r = ASettings.FAreaScanRect;
    std::string text = FormatPercent(r.left, AClient.width, ADecimalSeparator);
    text += kSeparator + FormatPercent(r.top, AClient.height, ADecimalSeparator);
    text += kSeparator + FormatPercent(r.right, AClient.width, ADecimalSeparator);
    text += kSeparator + FormatPercent(r.bottom, AClient.height, ADecimalSeparator);
    const std::int32_t integers[11] = {
        ASettings.FAreaScanFrame,      static_cast<std::int32_t>(ASettings.FAreaScanColor),
        ASettings.FAreaScanTolerance,  ASettings.FAreaScanNF_F,
        ASettings.FAreaScanTrack,      ASettings.FAreaScanOfsX,
        ASettings.FAreaScanOfsY,       ASettings.FAreaScanUseX,
        ASettings.FAreaScanXThreshold, ASettings.FAreaScanUseY,
        ASettings.FAreaScanYThreshold};
    for (std::int32_t value : integers) {
        text += kSeparator;
        text += std::to_string(value);
    }
    return text;
}

AreaScanSettings DecodeAreaScanData(std::string_view AText, Size AClient) {
    AreaScanSettings s;
    if (AText.empty()) return s;
    s.FAreaScanRect.left = PixelField(AText, 0, AClient.width);
    s.FAreaScanRect.top = PixelField(AText, 1, AClient.height);
    s.FAreaScanRect.right = PixelField(AText, 2, AClient.width);
    s.FAreaScanRect.bottom = PixelField(AText, 3, AClient.height);
    s.FAreaScanFrame = IntegerField(AText, 4);
    s.FAreaScanColor = static_cast<TColor>(IntegerField(AText, 5));
    s.FAreaScanTolerance = IntegerField(AText, 6);
    s.FAreaScanNF_F = IntegerField(AText, 7);
    s.FAreaScanTrack = IntegerField(AText, 8);
    s.FAreaScanOfsX = IntegerField(AText, 9);
    s.FAreaScanOfsY = IntegerField(AText, 10);
    s.FAreaScanUseX = IntegerField(AText, 11);
    s.FAreaScanXThreshold = IntegerField(AText, 12);
    s.FAreaScanUseY = IntegerField(AText, 13);
    s.FAreaScanYThreshold = IntegerField(AText, 14);
    return s;
}

}  // namespace quill
