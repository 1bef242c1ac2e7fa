#include "conditions/trigger_pixel_record.h"

#include <cstdint>

#include "common/int_parse.h"
#include "common/quill_error.h"
#include "common/text_fields.h"

namespace quill {
namespace {

std::int32_t RequiredField(std::string_view record, int index) {
    const std::string field = ExtractField(index, record, kPixelFieldSeparator);
    const auto value = TryStrToInt(field);
    if (!value) {
        throw QuillError("Invalid trigger pixel data: field " + std::to_string(index) + " \"" + field +
                         "\" is not an integer.");
    }
    return *value;
}

int OptionalField(std::string_view record, int index) {
    return StrToIntDefault(ExtractField(index, record, kPixelFieldSeparator), 0);
}

TColorData DecodeRecord(std::string_view record) {
    TColorData pixel;
    pixel.isAnd = RequiredField(record, 0) != 0;
    pixel.isOr = RequiredField(record, 1) != 0;
    pixel.isNot = RequiredField(record, 2) != 0;
    pixel.x = RequiredField(record, 3);
    pixel.y = RequiredField(record, 4);
    pixel.color = static_cast<TColor>(RequiredField(record, 5));
    pixel.wizardRect = Rect{OptionalField(record, 6), OptionalField(record, 7), OptionalField(record, 8),
                            OptionalField(record, 9)};
    pixel.colorRangeNeg = OptionalField(record, 10);
    pixel.colorRangePos = OptionalField(record, 11);
    pixel.radius = OptionalField(record, 12);
    return pixel;
}

}  // namespace

std::string FormatTriggerPixel(const TColorData& pixel) {
    const std::int64_t fields[13] = {pixel.isAnd ? 1 : 0,
                                     pixel.isOr ? 1 : 0,
                                     pixel.isNot ? 1 : 0,
                                     pixel.x,
                                     pixel.y,
                                     static_cast<std::int32_t>(pixel.color),
                                     pixel.wizardRect.left,
                                     pixel.wizardRect.top,
                                     pixel.wizardRect.right,
                                     pixel.wizardRect.bottom,
                                     pixel.colorRangeNeg,
                                     pixel.colorRangePos,
                                     pixel.radius};
    std::string text;
    for (int i = 0; i < 13; ++i) {
        if (i > 0) text += kPixelFieldSeparator;
        text += std::to_string(fields[i]);
    }
    return text;
}

std::string EncodeColorData(const std::vector<TColorData>& list) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += kPixelRecordSeparator;
        text += FormatTriggerPixel(list[i]);
    }
    return text;
}

void DecodeColorData(std::string_view text, std::vector<TColorData>& list) {
    if (text.empty()) return;
    // Records are cut in one pass; cutting each with ExtractField from the start gives the
    // same records but costs a scan per record.
    std::vector<TColorData> decoded;
    for (;;) {
        const std::size_t end = text.find(kPixelRecordSeparator);
        decoded.push_back(DecodeRecord(text.substr(0, end)));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    list.insert(list.end(), decoded.begin(), decoded.end());
}

std::vector<TColorData> ReadTriggerPixels(std::string_view colorExpression,
                                          const std::optional<SingleTriggerPixel>& single) {
    std::vector<TColorData> list;
    DecodeColorData(colorExpression, list);
    if (list.empty() && single)
        list.emplace_back(false, false, single->isNot, single->x, single->y, single->color, 0, 0, 0, Rect{});
    return list;
}

}  // namespace quill
