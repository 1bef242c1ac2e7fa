#include "conditions/trigger_pixel_checks.h"

#include <algorithm>

#include "conditions/hsv.h"
#include "conditions/pixel_reads.h"

namespace quill {

bool TestTriggerPixel(const ConditionContext& context, TColorData& pixel, PixelTestScratch& scratch) {
    if (pixel.radius_ > 0) return TestPixelRadius(context, pixel, scratch);
    const Rgb seen = ReadPixelAtReferenceValue(context, pixel.color_, pixel.x_, pixel.y_);
    return ColourInRange(seen, pixel.color_, pixel.colorRangeNeg_, pixel.colorRangePos_, pixel.cdRGB1_,
                         pixel.cdRGB2_, context.screen);
}

bool TestPixelRadius(const ConditionContext& context, TColorData& pixel, PixelTestScratch& scratch) {
    const int radius = std::clamp(pixel.radius_, 0, kMaxPixelRadius);
    CaptureSquare(context, pixel.x_, pixel.y_, radius, scratch.square);
    const Image& square = scratch.square;

    const Rgb reference = ColourToRgb(pixel.color_, context.screen);
    const double value = RGBtoHSV(RedOf(reference), GreenOf(reference), BlueOf(reference)).V;
    for (int y = 0; y < square.height; ++y) {
        for (int x = 0; x < square.width; ++x) {
            const Rgb seen = ColourAtValue(value, square.at(x, y), context.screen);
            if (ColourInRange(seen, pixel.color_, pixel.colorRangeNeg_, pixel.colorRangePos_, pixel.cdRGB1_,
                              pixel.cdRGB2_, context.screen)) {
                return true;
            }
        }
    }
    return false;
}

bool EvaluatePixelList(const ConditionContext& context, std::vector<TColorData>& list,
                       PixelTestScratch& scratch) {
    if (list.empty()) return false;
    const auto test = [&](TColorData& pixel) {
        return TestTriggerPixel(context, pixel, scratch) != pixel.isNot_;
    };
    bool result = test(list.front());
    for (std::size_t i = 1; i < list.size(); ++i) {
        TColorData& pixel = list[i];
        if (pixel.isAnd_) {
            if (result) result = test(pixel);
        } else if (pixel.isOr_) {
            if (!result) result = test(pixel);
        }
    }
    return result;
}

}  // namespace quill
