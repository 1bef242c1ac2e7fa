#pragma once

// The "Trigger Pixel(s)" condition of one Group while the engine runs.
//
// Seam for the engine: a Group's runtime constructs one from the Group's ColorExpression,
// ColorExpressionManual and ColorExpressionManualUse and calls IsReady at every readiness test.
// The pixel list is decoded at the first test and kept, with its cached range bounds, for the
// rest of the run; a manual expression is normalised and parsed once. A decoding error
// escapes IsReady as QuillError for the engine's own error handling; a manual-expression
// error asks the owner to stop and come to the front, beeps, and reads as not ready. Not
// thread-safe: the engine keeps one Group's tests from running on two threads at once.

#include <string>
#include <vector>

#include "conditions/condition_context.h"
#include "conditions/expression_evaluator.h"
#include "conditions/trigger_pixel_checks.h"
#include "conditions/trigger_pixel_record.h"

namespace quill {

// The engine's identifier callback: 1 when the pixel named by the letter (any case) matches,
// read directly without brightness matching (or searched when it has a radius), else 0.
// A letter beyond the list throws QuillError "Unrecognised ID \"%s\"".
double ResolvePixelVariable(const ConditionContext& context, std::vector<TColorData>& list, char identifier,
                            PixelTestScratch& scratch);

class TriggerPixelCondition {
public:
    TriggerPixelCondition(ConditionContext context, std::string colorExpression,
                          std::string colorExpressionManual, bool colorExpressionManualUse);
    TriggerPixelCondition(const TriggerPixelCondition&) = delete;
    TriggerPixelCondition& operator=(const TriggerPixelCondition&) = delete;

    bool IsReady();

    // Empty until the first test has decoded it.
    const std::vector<TColorData>& ColorData() const { return colorData_; }

private:
    bool EvaluateManual();

    ConditionContext context_;
    std::string colorExpression_;
    std::string colorExpressionManual_;
    bool colorExpressionManualUse_;
    std::vector<TColorData> colorData_;
    bool colorDataDecoded_ = false;
    ExpressionEvaluator parser_;
    std::string expr_;
    PixelTestScratch scratch_;
};

}  // namespace quill
