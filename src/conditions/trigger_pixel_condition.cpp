#include "conditions/trigger_pixel_condition.h"

#include <cmath>
#include <exception>

#include "common/quill_error.h"
#include "conditions/colour_expression_text.h"
#include "conditions/pixel_reads.h"

namespace quill {

double ResolvePixelVariable(const ConditionContext& AContext, std::vector<TColorData>& AList,
                            char AIdentifier, PixelTestScratch& AScratch) {
    const char letter =
        AIdentifier >= 'a' && AIdentifier <= 'z' ? static_cast<char>(AIdentifier - 'a' + 'A') : AIdentifier;
    const int index = letter - 'A';
    if (index < 0 || static_cast<std::size_t>(index) >= AList.size()) {
        throw QuillError("Unrecognised ID \"" + std::string(1, letter) + "\"");
    }
    TColorData& pixel = AList[static_cast<std::size_t>(index)];
    bool match;
    if (pixel.FRadius > 0) {
        match = TestPixelRadius(AContext, pixel, AScratch);
    } else {
        match =
            ColourInRange(ReadSendToPixel(AContext, pixel.FX, pixel.FY), pixel.FColor, pixel.FColorRangeNeg,
                          pixel.FColorRangePos, pixel.FCD_RGB1, pixel.FCD_RGB2, AContext.screen);
    }
    return match ? 1.0 : 0.0;
}

TriggerPixelCondition::TriggerPixelCondition(ConditionContext AContext, std::string AColorExpression,
                                             std::string AColorExpressionManual,
                                             bool AColorExpressionManualUse)
    : FContext(std::move(AContext)),
      FColorExpression(std::move(AColorExpression)),
      FColorExpressionManual(std::move(AColorExpressionManual)),
      FColorExpressionManualUse(AColorExpressionManualUse),
      FParser([this](char AIdentifier) {
          return ResolvePixelVariable(FContext, FColorData, AIdentifier, FScratch);
      }) {}

bool TriggerPixelCondition::IsReady() {
    if (!FColorDataDecoded) {
        DecodeColorData(FColorExpression, FColorData);  // appends nothing when it fails
        FColorDataDecoded = true;
    }
    if (FColorExpressionManualUse) return EvaluateManual();
    return EvaluatePixelList(FContext, FColorData, FScratch);
}

bool TriggerPixelCondition::EvaluateManual() {
    try {
        if (FExpr.empty()) {
            FExpr = FColorExpressionManual;
            if (FExpr.find_first_not_of(' ') == std::string::npos) FExpr = BuildColourExpression(FColorData);
            FExpr = NormaliseColourExpression(FExpr);
        }
        if (FParser.Expression() != FExpr) FParser.SetExpression(FExpr);
        return std::trunc(FParser.Evaluate()) != 0.0;
    } catch (const std::exception&) {
        FContext.requestStopAndBringToFront();
        FContext.sound.beep();
        return false;
    }
}

}  // namespace quill
