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
    const Rect& r = settings.areaScanRect_;
    std::string text = FormatPercent(r.left, client.width, decimalSeparator);
    text += kSeparator + FormatPercent(r.top, client.height, decimalSeparator);
    text += kSeparator + FormatPercent(r.right, client.width, decimalSeparator);
    text += kSeparator + FormatPercent(r.bottom, client.height, decimalSeparator);
    const std::int32_t integers[11] = {
        settings.areaScanFrame_,      static_cast<std::int32_t>(settings.areaScanColor_),
        settings.areaScanTolerance_,  settings.areaScanNFF_,
        settings.areaScanTrack_,      settings.areaScanOfsX_,
        settings.areaScanOfsY_,       settings.areaScanUseX_,
        settings.areaScanXThreshold_, settings.areaScanUseY_,
        settings.areaScanYThreshold_};
    for (std::int32_t value : integers) {
        text += kSeparator;
        text += std::to_string(value);
    }
    return text;
}

AreaScanSettings DecodeAreaScanData(std::string_view text, Size client) {
    AreaScanSettings s;
    if (text.empty()) return s;
    s.areaScanRect_.left = PixelField(text, 0, client.width);
    s.areaScanRect_.top = PixelField(text, 1, client.height);
    s.areaScanRect_.right = PixelField(text, 2, client.width);
    s.areaScanRect_.bottom = PixelField(text, 3, client.height);
    s.areaScanFrame_ = IntegerField(text, 4);
    s.areaScanColor_ = static_cast<TColor>(IntegerField(text, 5));
    s.areaScanTolerance_ = IntegerField(text, 6);
    s.areaScanNFF_ = IntegerField(text, 7);
    s.areaScanTrack_ = IntegerField(text, 8);
    s.areaScanOfsX_ = IntegerField(text, 9);
    s.areaScanOfsY_ = IntegerField(text, 10);
    s.areaScanUseX_ = IntegerField(text, 11);
    s.areaScanXThreshold_ = IntegerField(text, 12);
    s.areaScanUseY_ = IntegerField(text, 13);
    s.areaScanYThreshold_ = IntegerField(text, 14);
    return s;
}

}  // namespace quill
