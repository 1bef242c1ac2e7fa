#include "conditions/trigger_pixel_condition.h"

#include <cmath>
#include <exception>

#include "common/quill_error.h"
#include "conditions/colour_expression_text.h"
#include "conditions/pixel_reads.h"

namespace quill {

double ResolvePixelVariable(const ConditionContext& context, std::vector<TColorData>& list, char identifier,
                            PixelTestScratch& scratch) {
    const char letter =
        identifier >= 'a' && identifier <= 'z' ? static_cast<char>(identifier - 'a' + 'A') : identifier;
    const int index = letter - 'A';
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw QuillError("Unrecognised ID \"" + std::string(1, letter) + "\"");
    }
    TColorData& pixel = list[static_cast<std::size_t>(index)];
    bool match;
    if (pixel.radius > 0) {
        match = TestPixelRadius(context, pixel, scratch);
    } else {
        match = ColourInRange(ReadSendToPixel(context, pixel.x, pixel.y), pixel.color, pixel.colorRangeNeg,
                              pixel.colorRangePos, pixel.cdRGB1, pixel.cdRGB2, context.screen);
    }
    return match ? 1.0 : 0.0;
}

TriggerPixelCondition::TriggerPixelCondition(ConditionContext context, std::string colorExpression,
                                             std::string colorExpressionManual, bool colorExpressionManualUse)
    : context_(std::move(context)),
      colorExpression_(std::move(colorExpression)),
      colorExpressionManual_(std::move(colorExpressionManual)),
      colorExpressionManualUse_(colorExpressionManualUse),
      parser_([this](char identifier) {
          return ResolvePixelVariable(context_, colorData_, identifier, scratch_);
      }) {}

bool TriggerPixelCondition::IsReady() {
    if (!colorDataDecoded_) {
        colorData_ = ReadTriggerPixels(colorExpression_, std::nullopt);
        colorDataDecoded_ = true;
    }
    if (colorExpressionManualUse_) return EvaluateManual();
    return EvaluatePixelList(context_, colorData_, scratch_);
}

bool TriggerPixelCondition::EvaluateManual() {
    try {
        if (expr_.empty()) {
            expr_ = colorExpressionManual_;
            if (expr_.find_first_not_of(' ') == std::string::npos) expr_ = BuildColourExpression(colorData_);
            expr_ = NormaliseColourExpression(expr_);
        }
        if (parser_.Expression() != expr_) parser_.SetExpression(expr_);
        return std::trunc(parser_.Evaluate()) != 0.0;
    } catch (const std::exception& error) {
        context_.requestStopAndBringToFront(error.what());
        context_.sound.beep();
        return false;
    }
}

}  // namespace quill
