#pragma once

// One trigger pixel and the ColorExpression text that stores a Group's list of them:
// records separated by U+0003, 13 decimal fields per record separated by U+0004.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conditions/colour.h"
#include "platform/geometry.h"

namespace quill {

struct TColorData {
    bool isAnd = false;
    bool isOr = false;
    bool isNot = false;
    int x = 0;
    int y = 0;
    TColor color = 0;
    int colorRangeNeg = 0;
    int colorRangePos = 0;
    Rect wizardRect{};               // stored and shown, never evaluated
    TSharedGlobal_RGBInfo cdRGB1{};  // cached bounds, not stored
    TSharedGlobal_RGBInfo cdRGB2{};
    int radius = 0;

    TColorData() = default;
    TColorData(bool andLink, bool orLink, bool negated, int pixelX, int pixelY, TColor reference,
               int rangeNeg, int rangePos, int searchRadius, const Rect& area)
        : isAnd(andLink),
          isOr(orLink),
          isNot(negated),
          x(pixelX),
          y(pixelY),
          color(reference),
          colorRangeNeg(rangeNeg),
          colorRangePos(rangePos),
          wizardRect(area),
          radius(searchRadius) {}
};

constexpr char kPixelRecordSeparator = '\x03';
constexpr char kPixelFieldSeparator = '\x04';
constexpr int kMaxTriggerPixels = 26;

// One record: the 13 fields joined by U+0004.
std::string FormatTriggerPixel(const TColorData& pixel);
std::string EncodeColorData(const std::vector<TColorData>& list);

// Appends the records of text to list. A missing or non-numeric field among the first six
// throws QuillError and leaves list as it was; the later fields default to 0.
void DecodeColorData(std::string_view text, std::vector<TColorData>& list);

// The one trigger pixel Groups kept before the list: PelColor, PelColorNOT, PelXScreen, PelYScreen.
struct SingleTriggerPixel {
    TColor color = 0;
    bool isNot = false;
    int x = 0;
    int y = 0;
};

// A Group's trigger pixels from its ColorExpression. An empty text gives the single pixel when
// one is passed (what the dialog and the Groups grid show) and an empty list without it (the
// engine runs only the stored list). A damaged text throws QuillError, as DecodeColorData.
std::vector<TColorData> ReadTriggerPixels(std::string_view colorExpression,
                                          const std::optional<SingleTriggerPixel>& single);

}  // namespace quill
