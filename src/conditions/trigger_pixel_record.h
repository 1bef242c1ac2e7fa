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
    bool isAnd_ = false;
    bool isOr_ = false;
    bool isNot_ = false;
    int x_ = 0;
    int y_ = 0;
    TColor color_ = 0;
    int colorRangeNeg_ = 0;
    int colorRangePos_ = 0;
    Rect wizardRect_{};               // stored and shown, never evaluated
    TSharedGlobal_RGBInfo cdRGB1_{};  // cached bounds, not stored
    TSharedGlobal_RGBInfo cdRGB2_{};
    int radius_ = 0;

    TColorData() = default;
    TColorData(bool isAnd, bool isOr, bool isNot, int x, int y, TColor color, int colorRangeNeg,
               int colorRangePos, int radius, const Rect& wizardRect)
        : isAnd_(isAnd),
          isOr_(isOr),
          isNot_(isNot),
          x_(x),
          y_(y),
          color_(color),
          colorRangeNeg_(colorRangeNeg),
          colorRangePos_(colorRangePos),
          wizardRect_(wizardRect),
          radius_(radius) {}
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
