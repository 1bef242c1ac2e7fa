#include "conditions/color_data.h"

#include <cstdint>

#include "common/int_parse.h"
#include "common/quill_error.h"
#include "common/text_fields.h"

namespace quill {
namespace {

std::int32_t RequiredField(std::string_view ARecord, int AIndex) {
    const std::string field = ExtractField(AIndex, ARecord, kPixelFieldSeparator);
    const auto value = TryStrToInt(field);
    if (!value) {
        throw QuillError("Invalid trigger pixel data: field " + std::to_string(AIndex) + " \"" + field +
                         "\" is not an integer.");
    }
    return *value;
}

int OptionalField(std::string_view ARecord, int AIndex) {
    return StrToIntDefault(ExtractField(AIndex, ARecord, kPixelFieldSeparator), 0);
}

TColorData DecodeRecord(std::string_view ARecord) {
    TColorData pixel;
    pixel.FIsAnd = RequiredField(ARecord, 0) != 0;
    pixel.FIsOr = RequiredField(ARecord, 1) != 0;
    pixel.FIsNot = RequiredField(ARecord, 2) != 0;
    pixel.FX = RequiredField(ARecord, 3);
    pixel.FY = RequiredField(ARecord, 4);
    pixel.FColor = static_cast<TColor>(RequiredField(ARecord, 5));
    pixel.FWizardRect = Rect{OptionalField(ARecord, 6), OptionalField(ARecord, 7), OptionalField(ARecord, 8),
                             OptionalField(ARecord, 9)};
    pixel.FColorRangeNeg = OptionalField(ARecord, 10);
    pixel.FColorRangePos = OptionalField(ARecord, 11);
    pixel.FRadius = OptionalField(ARecord, 12);
    return pixel;
}

}  // namespace

std::string FormatTriggerPixel(const TColorData& APixel) {
    const std::int64_t fields[13] = {APixel.FIsAnd ? 1 : 0,
                                     APixel.FIsOr ? 1 : 0,
                                     APixel.FIsNot ? 1 : 0,
                                     APixel.FX,
                                     APixel.FY,
                                     static_cast<std::int32_t>(APixel.FColor),
                                     APixel.FWizardRect.left,
                                     APixel.FWizardRect.top,
                                     APixel.FWizardRect.right,
                                     APixel.FWizardRect.bottom,
                                     APixel.FColorRangeNeg,
                                     APixel.FColorRangePos,
                                     APixel.FRadius};
    std::string text;
    for (int i = 0; i < 13; ++i) {
        if (i > 0) text += kPixelFieldSeparator;
        text += std::to_string(fields[i]);
    }
    return text;
}

std::string EncodeColorData(const std::vector<TColorData>& AList) {
    std::string text;
    for (std::size_t i = 0; i < AList.size(); ++i) {
        if (i > 0) text += kPixelRecordSeparator;
        text += FormatTriggerPixel(AList[i]);
    }
    return text;
}

void DecodeColorData(std::string_view AText, std::vector<TColorData>& AList) {
    if (AText.empty()) return;
    // Records are cut in one pass; cutting each with ExtractField from the start gives the
    // same records but costs a scan per record.
    std::vector<TColorData> decoded;
    for (;;) {
        const std::size_t end = AText.find(kPixelRecordSeparator);
        decoded.push_back(DecodeRecord(AText.substr(0, end)));
        if (end == std::string_view::npos) break;
        AText.remove_prefix(end + 1);
    }
    AList.insert(AList.end(), decoded.begin(), decoded.end());
}

}  // namespace quill
