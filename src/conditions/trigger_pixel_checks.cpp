#include "conditions/trigger_pixel_checks.h"

#include <algorithm>

#include "conditions/hsv.h"
#include "conditions/pixel_reads.h"

namespace quill {

bool TestTriggerPixel(const ConditionContext& context, TColorData& pixel, PixelTestScratch& scratch) {
    if (pixel.radius > 0) return TestPixelRadius(context, pixel, scratch);
    const Rgb seen = ReadPixelAtReferenceValue(context, pixel.color, pixel.x, pixel.y);
    return ColourInRange(seen, pixel.color, pixel.colorRangeNeg, pixel.colorRangePos, pixel.cdRGB1,
                         pixel.cdRGB2, context.screen);
}

bool TestPixelRadius(const ConditionContext& context, TColorData& pixel, PixelTestScratch& scratch) {
    const int radius = std::clamp(pixel.radius, 0, kMaxPixelRadius);
    CaptureSquare(context, pixel.x, pixel.y, radius, scratch.square);
    const Image& square = scratch.square;

    const Rgb reference = ColourToRgb(pixel.color, context.screen);
    const double value = RGBtoHSV(RedOf(reference), GreenOf(reference), BlueOf(reference)).V;
    for (int y = 0; y < square.height; ++y) {
        for (int x = 0; x < square.width; ++x) {
            const Rgb seen = ColourAtValue(value, square.at(x, y), context.screen);
            if (ColourInRange(seen, pixel.color, pixel.colorRangeNeg, pixel.colorRangePos, pixel.cdRGB1,
                              pixel.cdRGB2, context.screen)) {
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
        return TestTriggerPixel(context, pixel, scratch) != pixel.isNot;
    };
    bool result = test(list.front());
    for (std::size_t i = 1; i < list.size(); ++i) {
        TColorData& pixel = list[i];
        if (pixel.isAnd) {
            if (result) result = test(pixel);
        } else if (pixel.isOr) {
            if (!result) result = test(pixel);
        }
    }
    return result;
}

}  // namespace quill
