#include "conditions/trigger_pixel_tests.h"

#include <algorithm>

#include "conditions/hsv.h"
#include "conditions/pixel_reads.h"

namespace quill {

bool TestTriggerPixel(const ConditionContext& AContext, TColorData& APixel, PixelTestScratch& AScratch) {
    if (APixel.FRadius > 0) return TestPixelRadius(AContext, APixel, AScratch);
    const Rgb seen = ReadPixelAtReferenceValue(AContext, APixel.FColor, APixel.FX, APixel.FY);
    return ColourInRange(seen, APixel.FColor, APixel.FColorRangeNeg, APixel.FColorRangePos, APixel.FCD_RGB1,
                         APixel.FCD_RGB2, AContext.screen);
}

bool TestPixelRadius(const ConditionContext& AContext, TColorData& APixel, PixelTestScratch& AScratch) {
    const int radius = std::clamp(APixel.FRadius, 0, kMaxPixelRadius);
    CaptureSquare(AContext, APixel.FX, APixel.FY, radius, AScratch.square);
    const Image& square = AScratch.square;

    const Rgb reference = ColourToRgb(APixel.FColor, AContext.screen);
    const double value = RGBtoHSV(RedOf(reference), GreenOf(reference), BlueOf(reference)).V;
    for (int y = 0; y < square.height; ++y) {
        for (int x = 0; x < square.width; ++x) {
            const Rgb seen = ColourAtValue(value, square.at(x, y), AContext.screen);
            if (ColourInRange(seen, APixel.FColor, APixel.FColorRangeNeg, APixel.FColorRangePos,
                              APixel.FCD_RGB1, APixel.FCD_RGB2, AContext.screen)) {
                return true;
            }
        }
    }
    return false;
}

bool EvaluatePixelList(const ConditionContext& AContext, std::vector<TColorData>& AList,
                       PixelTestScratch& AScratch) {
    if (AList.empty()) return false;
    const auto test = [&](TColorData& pixel) {
        return TestTriggerPixel(AContext, pixel, AScratch) != pixel.FIsNot;
    };
    bool result = test(AList.front());
    for (std::size_t i = 1; i < AList.size(); ++i) {
        TColorData& pixel = AList[i];
        if (pixel.FIsAnd) {
            if (result) result = test(pixel);
        } else if (pixel.FIsOr) {
            if (!result) result = test(pixel);
        }
    }
    return result;
}

}  // namespace quill
