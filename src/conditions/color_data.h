#pragma once

// One trigger pixel and the ColorExpression text that stores a Group's list of them:
// records separated by U+0003, 13 decimal fields per record separated by U+0004.

#include <string>
#include <string_view>
#include <vector>

#include "conditions/colour.h"
#include "platform/geometry.h"

namespace quill {

struct TColorData {
    bool FIsAnd = false;
    bool FIsOr = false;
    bool FIsNot = false;
    int FX = 0;
    int FY = 0;
    TColor FColor = 0;
    int FColorRangeNeg = 0;
    int FColorRangePos = 0;
    Rect FWizardRect{};                // stored and shown, never evaluated
    TSharedGlobal_RGBInfo FCD_RGB1{};  // cached bounds, not stored
    TSharedGlobal_RGBInfo FCD_RGB2{};
    int FRadius = 0;

    TColorData() = default;
    TColorData(bool AAnd, bool AOr, bool ANot, int AX, int AY, TColor AColor, int AColorRangeNeg,
               int AColorRangePos, int ARadius, const Rect& AWizardRect)
        : FIsAnd(AAnd),
          FIsOr(AOr),
          FIsNot(ANot),
          FX(AX),
          FY(AY),
          FColor(AColor),
          FColorRangeNeg(AColorRangeNeg),
          FColorRangePos(AColorRangePos),
          FWizardRect(AWizardRect),
          FRadius(ARadius) {}
};

constexpr char kPixelRecordSeparator = '\x03';
constexpr char kPixelFieldSeparator = '\x04';
constexpr int kMaxTriggerPixels = 26;

// One record: the 13 fields joined by U+0004.
std::string FormatTriggerPixel(const TColorData& APixel);
std::string EncodeColorData(const std::vector<TColorData>& AList);

// Appends the records of AText to AList. A missing or non-numeric field among the first six
// throws QuillError and leaves AList as it was; the later fields default to 0.
void DecodeColorData(std::string_view AText, std::vector<TColorData>& AList);

}  // namespace quill
